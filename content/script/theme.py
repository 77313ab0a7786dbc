"""The music of the stories."""

from kit.music import Song
from kit.sound import bass, bell, flute, harp, strings


def build():
    song = Song(76, "Am F C G Am F G C  F G Em Am Dm F E E")
    song.melody(bell, "E5:3 A5 C6:2 B5 A5 | A5:4 F5:2 A5:2 | G5:3 E5 G5:2 C6:2 | B5:6 r:2 |"
                      "E5:3 A5 C6:2 E6:2 | D6:2 C6:2 A5:3 C6 | B5:2 G5:2 D6:3 B5 | C6:6 r:2", 0.24, pan=0.2)
    song.melody(flute, "A5:3 G5 F5:2 C5:2 | D5:2 G5:2 B5:3 A5 | G5:3 E5 B4:2 G5:2 | A5:6 r:2 |"
                       "F5:3 E5 D5:2 A5:2 | C6:3 A5 F5:2 A5:2 | G#5:4 B5:4 | E5:6 r:2", 0.22, bar=8)
    song.pattern(harp, "0 2 3 4 3 2 3 2", "E3", 0.16, pan=-0.4)
    song.pattern(strings, "123:8", "E3", 0.05, pan=0.4)
    song.pattern(bass, "0:8", "D2", 0.14)
    song.save("sounds/Tale.ogg", peak=0.38)
