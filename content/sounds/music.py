"""The music, and the fanfares that are played as effects."""

from kit.music import Song
from kit.sound import bass, bell, flute, harp, horn, lute, strings, timpani

MARCH = "Kh h Sh h Kh Kh Sh h"
CHARGE = "Kh h Sh Kh h Kh Sh h"
FILL = "Kh h Sh h S:.5 S:.5 S:.5 S:.5 KS:.5 S:.5 KS:.5 S:.5"
CRASH = "C:8"


def build_home():
    song = Song(92, "D G Bm A G D Em A  Bm G D A G F#m A D  G A F#m Bm Em A G A")
    song.melody(flute, "F#5:3 E5 D5:2 A4:2 | B4:2 D5:2 G5:3 F#5 | F#5:2 D5 E5 F#5:2 B5:2 | A5:4 E5:3 r |"
                       "G5:3 A5 B5:2 G5:2 | A5:2 F#5:2 D5:3 F#5 | G5:2 F#5 E5 B4:2 D5:2 | C#5:2 E5:5 r", 0.26)
    answer = ("D6:3 C#6 B5:2 F#5:2 | G5:2 B5:2 D6:3 B5 | A5:3 B5 A5:2 F#5:2 | E5:4 r E5 F#5 A5 |"
              "B5:3 A5 G5:2 D5:2 | C#5:2 F#5:2 A5:3 F#5 | G5:2 E5:2 C#5:2 E5:2 | D5:6 r:2")
    song.melody(flute, answer, 0.22, bar=8)
    song.melody(strings, answer, 0.14, bar=8, octave=-1, pan=0.3)
    song.melody(bell, "B5:2 D6:2 B5 A5 G5:2 | A5:2 C#6:2 E6:4 | C#6:2 A5:2 F#5 G5 A5:2 | B5:4 F#5:4 |"
                      "G5:2 B5:2 E6 D6 B5:2 | C#6:3 B5 A5:4 | B5:2 A5:2 G5:2 D5:2 | E5:4 A5:4", 0.26, bar=16, pan=0.2)
    song.pattern(harp, "0 2 3 4 5 4 3 2", "E3", 0.17, pan=-0.4)
    song.pattern(strings, "123:8", "E3", 0.055, pan=0.4)
    song.pattern(bass, "0:6 2:2", "D2", 0.18)
    song.drums("r:2 h:3 h h:2", 0.1, range(8, 16))
    song.save("sounds/Main1.ogg", peak=0.42)


def _battle(song, lead, themes, riff):
    """Eight bars to a theme over a driving band; the later themes are doubled."""
    for section, theme in enumerate(themes):
        first = section * 8
        song.melody(lead, theme, 0.27, bar=first)
        if section:
            song.melody(strings, theme, 0.1, bar=first, octave=1, pan=0.3)
        song.drums(CHARGE if section % 2 else MARCH, 0.3, range(first, first + 7))
        song.drums(FILL, 0.26, [first + 7])
        song.drums(CRASH, 0.25, [first])
    song.pattern(lute, riff, "E3", 0.15, pan=-0.45)
    song.pattern(strings, "123:8", "E3", 0.06, pan=0.45)
    song.pattern(bass, "0 0 3 0 0 3 0 2", "C2", 0.25)


def _boss_entrance(path, chords, call):
    """Two bars that the boss's loop follows at once, so they end on a roll and not on a ringing chord."""
    song = Song(132, chords)
    song.melody(horn, call, 0.3)
    song.melody(horn, call, 0.22, octave=-1, pan=-0.3)
    song.pattern(strings, "0123:7 r", "C3", 0.09, pan=0.3)
    song.pattern(timpani, "0:3 0:3 0:2", "E2", 0.45, [0])
    song.pattern(timpani, "0:.5 " * 16, "E2", 0.2, [1])
    song.drums("KC:8", 0.35, [0])
    song.drums(FILL, 0.25, [1])
    song.save(path, loop=False)


def build_battle():
    song = Song(144, "Am Am F G Am C Dm E  F G Em Am Dm G C E  Am Am F G Am C E Am")
    opening = "A4:3 E5:3 D5 C5 | B4 C5 D5 E5:3 A4:2 | C5:3 F5:3 E5 C5 | D5:4 B4:2 G4:2 | A4:3 E5:3 G5 A5 | G5:3 E5:3 C5:2 |"
    _battle(song, horn, [
        opening + "D5:2 F5:2 E5 D5 C5 D5 | E5:4 G#4:2 B4:2",
        "A4:2 C5:2 F5:4 | G5:3 F5 D5:2 B4:2 | E5:3 D5 B4:2 G4:2 | A4 B4 C5:2 E5:4 |"
        "F5:3 E5 D5:2 A4:2 | B4:2 D5:2 G5:3 F5 | E5:2 G5:2 E5:2 C5:2 | B4:3 D5:3 E5:2",
        opening + "B4:2 E5:2 D5 C5 B4 G#4 | A4:6 r:2"], "0 2 3 2 4 2 3 2")
    song.save("sounds/Battle1-1.ogg")


def build_boss():
    _boss_entrance("sounds/Battle2-1.ogg", "Dm A", "D4:3 F4:3 G#4:2 | A4:3 Bb4 A4 G4 E4 C#4")
    song = Song(160, "Dm Dm Eb Dm Bb Gm A A  Gm Dm Bb F Gm Eb Asus A  Dm Dm Eb Dm Bb C A A")
    opening = "D5:2 r D5 F5 E5 D5 A4 | D5:3 F5:3 A5:2 | G5:3 Eb5:3 Bb4:2 | A4:2 D5:4 r:2 | F5:3 D5:3 Bb4 D5 |"
    _battle(song, horn, [
        opening + "G5:3 F5 D5:2 Bb4:2 | A4:2 C#5:2 E5:2 G5:2 | F5 E5 D5 C#5 A4:4",
        "Bb4:4 D5:2 G5:2 | F5:6 D5:2 | D5:4 F5:2 Bb5:2 | A5:6 F5:2 | G5:3 A5 Bb5:2 G5:2 | G5:3 F5 Eb5:2 G5:2 | E5:4 D5:4 | C#5:4 E5:2 A4:2",
        opening + "G5:3 E5:3 C5 E5 | A5:3 G5:3 E5:2 | C#5 D5 E5 F5 E5:2 C#5:2"], "0:.5 0:.5 2 3 0:.5 0:.5 2 3 4 2")
    song.pattern(timpani, "0:3 0:3 0:2", "E2", 0.16)
    song.save("sounds/Battle2-2.ogg")


def build_old_battle():
    song = Song(132, "Em D Em Bm G A Bm Em  C G D Em C D Bm Em")
    _battle(song, flute, [
        "E5 F#5 G5 E5 B5:2 A5 G5 | F#5 D5 F#5 A5 F#5:2 D5:2 | E5 F#5 G5 A5 B5:2 E6:2 | D6 B5 A5 F#5 B5:4 |"
        "B5 G5 D5 G5 B5:2 D6:2 | C#6 A5 E5 A5 C#6:2 A5:2 | B5 A5 F#5 D5 F#5:2 D5:2 | E5:6 r:2",
        "G5:3 E5 C5:2 E5:2 | D5:3 G5 B5:4 | A5:3 F#5 D5:2 F#5:2 | G5 F#5 E5:2 B4:4 |"
        "C5 E5 G5:2 A5 G5 E5:2 | D5 F#5 A5:2 B5 A5 F#5:2 | F#5:2 B5:2 F#5:2 D5:2 | E5:6 r:2"], "0 23 2 23 0 23 4 2")
    song.save("sounds/caf/BattleTrad1.ogg")


def build_old_boss():
    _boss_entrance("sounds/caf/BattleTrad2-1.ogg", "Cm G", "C4:2 G4:2 Eb4:2 Ab4:2 | G4:4 F4 Eb4 D4 B3")
    song = Song(150, "Cm G Cm Fm Bb Eb Ab G  Fm Cm G Cm Ab Fm Gsus G")
    _battle(song, horn, [
        "C5 D5 Eb5 C5 G5:3 Eb5 | D5 B4 G4 B4 D5:2 F5:2 | Eb5 D5 C5 Eb5 G5:4 | Ab5:3 G5 F5:2 C5:2 |"
        "D5 Eb5 F5 D5 Bb4:2 F5:2 | G5:3 F5 Eb5:2 Bb4:2 | C5 Eb5 Ab5:2 G5 F5 Eb5 C5 | B4:4 D5:4",
        "F5:3 Ab5:3 F5:2 | Eb5:3 G5:3 Eb5:2 | D5:3 F5:3 B4:2 | C5 D5 Eb5:2 G4:4 |"
        "Ab4:2 C5:2 Eb5:4 | F5:2 Ab5:2 F5:2 C5:2 | D5:4 C5:4 | B4:2 D5:2 G5:2 B4:2"], "3 2 1 2 0 2 1 2")
    song.save("sounds/caf/BattleTrad2-2.ogg")


def _fanfare(path, tempo, chords, tune):
    song = Song(tempo, chords)
    last = len(song.chords) - 1
    song.melody(horn, tune, 0.3)
    song.melody(bell, tune, 0.14, octave=1, pan=0.3)
    song.pattern(strings, "0123:6 r:2", "E3", 0.08, pan=0.3)
    song.pattern(harp, "0:.5 1:.5 2:.5 3:.5 4:.5 5:.5 6:.5 7:.5 8:4", "G3", 0.17, pan=-0.4)
    song.pattern(timpani, "0:8", "E2", 0.3)
    song.drums(CRASH, 0.25, [last])
    song.save(path, loop=False, peak=0.55)


def build_fanfares():
    _fanfare("sounds/BattleEndSE.ogg", 168, "F G C", "F4 A4 C5 F5:3 E5 F5 | G5:2 D5 G5:2 F5 E5 D5 | E5 G5:5 r:2")
    _fanfare("sounds/RankUpSE.ogg", 184, "A D", "A4 C#5 E5:2 C#5 E5 G5:2 | F#5 A5:4 r:3")
    _fanfare("sounds/EDGE_JINGLE03.ogg", 150, "C D E", "G4:2 C5:2 E5:3 G5 | F#5:2 D5:2 F#5:2 A5:2 | G#5:6 r:2")

    song = Song(100, "Dm Am")
    song.melody(flute, "F5:2 E5 D5 A4:2 B4:2 | C5 B4 A4:5 r", 0.3)
    song.pattern(harp, "4 3 2 1 0:4", "A2", 0.22, pan=-0.3)
    song.pattern(strings, "012:7 r", "A2", 0.09, pan=0.3)
    song.save("sounds/GameOverSE.ogg", loop=False)
