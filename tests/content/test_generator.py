"""Runs the generator, as the build does, on small content folders."""

import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import textwrap
import unittest
import zipfile
from pathlib import Path

import numpy
from PIL import Image

GENERATOR = Path(__file__).resolve().parents[2] / "content" / "generate.py"
PRELUDE = "from pathlib import Path\nfrom kit.files import *\nfrom kit.texts import texts\n"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.out = self.root / "out"

    def source(self, name, text):
        file = self.root / "content" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
        return file

    def job(self, name, body, imports=""):
        return self.source(f"area/{name}.py", f"{PRELUDE}{imports}\ndef build():\n{textwrap.indent(textwrap.dedent(body), '    ')}\n")

    def start(self, out=None, cache=""):
        command = [sys.executable, GENERATOR, "--sources", self.root / "content", "--out", out or self.out, "--verbose"]
        return subprocess.Popen(command, env={**os.environ, "ZARKENFALL_CONTENT_CACHE": str(cache)}, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def finish(self, process):
        """Answers the modules whose jobs ran."""
        output, errors = process.communicate()
        self.assertEqual(process.returncode, 0, errors)
        # Jobs run in processes of their own, whose lines may arrive run together.
        return sorted(re.findall(r"\.(\w+)\.build\b", output))

    def generate(self, **options):
        return self.finish(self.start(**options))

    def assertRefused(self, message):
        process = self.start()
        self.assertIn(message, process.communicate()[1])
        self.assertNotEqual(process.returncode, 0)

    def read(self, name):
        return (self.out / name).read_text(encoding="utf-8")

    def test_runs_only_the_jobs_whose_sources_or_outputs_changed(self):
        self.source("area/values.py", "WORD = 'one'")
        self.source("area/plain/first.txt", "first")
        self.job("importer", "write('word.txt', WORD)", "from area.values import WORD")
        self.job("copier", "copy_folder(Path(__file__).parent / 'plain', 'plain')")
        self.assertEqual(self.generate(), ["copier", "importer"])
        self.assertEqual(self.generate(), [])

        for name, text, expected in (("values.py", "WORD = 'two'", ["importer"]), ("plain/first.txt", "changed", ["copier"]),
                                     ("plain/second.txt", "new", ["copier"]), ("unused.py", "", [])):
            self.source(f"area/{name}", text)
            self.assertEqual(self.generate(), expected, name)
        (self.out / "package/word.txt").unlink()
        self.assertEqual(self.generate(), ["importer"])
        self.assertEqual([self.read(f"package/{name}.txt") for name in ("word", "plain/first", "plain/second")], ["two", "changed", "new"])

    def test_a_source_edited_while_its_job_runs_is_not_taken_as_built(self):
        self.source("area/word.txt", "old")
        self.job("racer", "word = Path(__file__).with_name('word.txt'); write('word.txt', word.read_text()); word.write_text('new')")
        for _ in range(2):
            self.generate(cache=self.root / "cache")
        self.assertEqual(self.read("package/word.txt"), "new")

    def test_removes_what_no_job_writes_any_more(self):
        self.job("kept", "write('old.txt', '')")
        dropped = self.job("dropped", "write('moved.txt', ''); write(archived('Story', 'a'), ''); texts(WORD_GONE=tuple('abcd'))")
        self.generate()
        self.job("kept", "write('moved.txt', 'now mine')")
        dropped.unlink()
        self.generate()
        self.assertFalse((self.out / "package/old.txt").exists())
        self.assertFalse((self.out / "cdn/Images/Story/Story.zip").exists())
        self.assertEqual(self.read("package/moved.txt"), "now mine")
        self.assertEqual(self.read("package/Localized_en"), "")

    def test_refuses_faulty_content_until_it_is_mended(self):
        self.job("first", "write('taken.txt', ''); texts(WORD_A=tuple('abcd'))")
        for body, message in (
                ("write('taken.txt', '')", "written by both"),
                ("write('a', ''); write('a', '')", "written twice"),
                ("write('../a', '')", "outside"),
                ("1 / 0", "ZeroDivisionError"),
                ("texts(WORD_B=('a', 'b', 'c'))", "WORD_B needs a text in each"),
                ("texts(WORD_B=('%d %s', '%d %s', '%s %d', '%d %s'))", "format arguments of ko"),
                ("texts(WORD_B=('a', 'http://b', 'c', 'd'))", "comment mark"),
                ("texts(WORD_A=tuple('abce'))", "WORD_A is defined differently")):
            with self.subTest(body):
                self.job("second", body)
                self.assertRefused(message)
                self.assertRefused(message)
        self.job("second", r"texts(WORD_A=tuple('abcd'), WORD_B=('%d%%\n%s', '%d %s', '%2$s %1$d', '%3d%s'))")
        self.generate()
        self.assertEqual(self.read("package/Localized_ja"), '"WORD_A" = "a";\n"WORD_B" = "%d%%\\n%s";\n')
        self.assertEqual(self.read("package/Localized_kr"), '"WORD_A" = "c";\n"WORD_B" = "%2$s %1$d";\n')

    def test_simultaneous_runs_do_a_job_once_and_share_it(self):
        self.job("slow", "import time; time.sleep(0.2); write('made.txt', 'made')")
        cache, other = self.root / "cache", self.root / "other"
        runs = [self.start(out, cache) for out in (self.out, self.out, other)]
        self.assertEqual(sum((self.finish(run) for run in runs), []), ["slow"])
        self.assertEqual([self.read("package/made.txt"), (other / "package/made.txt").read_text()], ["made", "made"])

        self.job("slow", "write('made.txt', 'changed')")
        self.generate(cache=cache)
        self.assertEqual(self.read("package/made.txt"), "changed")

    def test_lists_the_downloads_and_changes_only_the_digest_of_the_changed_set(self):
        pictures = "for name in ('Grimoires/Girl007', 'Grimoires/ThumbGirl007', 'Materials/ThumbMaterial0012', " \
                   "'Materials/ThumbMaterial0012S'): write(cdn(f'Images/{name}.png'), '')"
        self.job("pictures", pictures)
        self.job("story", "write(archived('Story', 'a/b/c.plist'), 'one')")
        self.generate()
        before = json.loads(self.read("server/revisions.json"))
        story = {"server": "Story", "file": ["Story.zip"]}
        self.assertEqual(before["foreground_json"], [[story, {"server": "Grimoires", "file": [7]}]])
        self.assertEqual(before["background_json"], [[{"server": "Materials", "file": [12], "priority": 20}]])
        self.assertEqual(json.loads(self.read("cdn/Version/Foreground/Android/Tutorial.json")), [[story]])
        with zipfile.ZipFile(self.out / "cdn/Images/Story/Story.zip") as archive:
            self.assertEqual(archive.namelist(), ["a/", "a/b/", "a/b/c.plist"])

        self.job("story", "write(archived('Story', 'a/b/c.plist'), 'two')")
        self.generate()
        after = json.loads(self.read("server/revisions.json"))
        self.assertNotEqual(after["foreground_digest"], before["foreground_digest"])
        self.assertEqual(after["background_digest"], before["background_digest"])

    def test_a_sheet_says_where_each_frame_lies(self):
        self.job("frames", "sheet('s.plist', {str(n): Picture(9 * n, 70 - 6 * n, '#%02x8000' % (n * 20)) for n in range(1, 11)})",
                 "from kit.art import *")
        self.generate()
        listing = plistlib.loads((self.out / "package/s.plist").read_bytes())
        with Image.open(self.out / "package" / listing["texture"]) as image:
            for n in range(1, 11):
                x, y, width, height = (listing["frames"][str(n)][key] for key in ("x", "y", "width", "height"))
                self.assertEqual(image.crop((x, y, x + width, y + height)).getcolors(), [(9 * n * (70 - 6 * n), (n * 20, 128, 0, 255))])

    def test_long_words_stay_inside_their_box_clear_of_its_ends_in_every_language(self):
        self.job("words", "localized('w.png', ('とても長い長い長い言葉', 'An uncommonly long caption', '아주 길고 긴 단어입니다', '非常非常非常長的詞語'), caption)",
                 "from kit.art import *")
        self.generate()
        for folder in ("ja", "en", "ko", "zh-Hant"):
            with Image.open(self.out / "package" / folder / "w.png") as image:
                left, _, right, _ = image.getchannel("A").getbbox()
                # A button's frame turns its rim within about a quarter of its height of each end.
                clear = image.height / 4
                self.assertTrue(clear < left < clear + 10 and image.width - clear - 10 < right < image.width - clear, folder)

    def test_a_contained_font_paints_each_glyph_within_its_advance(self):
        self.job("fonts", "bitmap_font('loose.fnt', 50, '0189', slant=0.12)\n"
                          "bitmap_font('contained.fnt', 50, '0189', slant=0.12, contained=True)",
                 "from kit.art import *")
        self.generate()

        def overhangs(font):
            """How far each glyph's paint reaches before its pen and past its advance."""
            reaches = []
            with Image.open(self.out / "package" / f"{font}.png") as image:
                for line in self.read(f"package/{font}.fnt").splitlines():
                    if not line.startswith("char "):
                        continue
                    fields = {key: int(value) for key, value in (field.split("=") for field in line.split()[1:])}
                    x, y, width, height = (fields[key] for key in ("x", "y", "width", "height"))
                    left, _, right, _ = image.crop((x, y, x + width, y + height)).getchannel("A").getbbox()
                    reaches.append((-(fields["xoffset"] + left), fields["xoffset"] + right - fields["xadvance"]))
            return reaches

        self.assertTrue(any(max(reach) > 0 for reach in overhangs("loose")))
        for before, past in overhangs("contained"):
            self.assertLessEqual(before, 0)
            self.assertLessEqual(past, 0)

        # Figures set side by side read as two numbers: within a text the outlines meet, while two texts set end to
        # end keep a clear gap between them.
        kernings = {(int(fields["first"]), int(fields["second"])): int(fields["amount"])
                    for fields in (dict(field.split("=") for field in line.split()[1:])
                                   for line in self.read("package/contained.fnt").splitlines() if line.startswith("kerning "))}
        reaches = dict(zip("0189", overhangs("contained")))
        for first in "0189":
            for second in "0189":
                kerning = kernings.get((ord(first), ord(second)), 0)
                self.assertGreaterEqual(reaches[first][1] + reaches[second][0] - kerning, 0, first + second)
                self.assertGreaterEqual(-(reaches[first][1] + reaches[second][0]), 6, first + second)

    def test_an_opaque_band_hides_all_that_it_covers(self):
        self.job("bands", "band(300, 50).save('faded.png')\nband(300, 50, opaque=True).save('opaque.png')", "from kit.art import *")
        self.generate()

        def see_through(name):
            """The pixels of each row that are neither clear nor opaque."""
            with Image.open(self.out / "package" / name) as image:
                alpha = numpy.asarray(image.getchannel("A"))
            return ((alpha > 0) & (alpha < 255)).sum(axis=1)

        self.assertGreater(see_through("faded.png").min(), 100)
        # Only the antialiased pixels along its two leaning ends.
        self.assertLessEqual(see_through("opaque.png").max(), 4)

    def test_a_font_can_draw_a_character_as_other_words(self):
        self.job("fonts", "bitmap_font('plain.fnt', 30, '0回')\n"
                          "bitmap_font('counted.fnt', 30, '0回', drawn_as={'回': Words.of('×', 'en')})",
                 "from kit.art import *\nfrom kit.lettering import Words")
        self.generate()

        def glyph(font):
            text = self.read(f"package/{font}.fnt")
            line = next(line for line in text.splitlines() if line.startswith(f"char id={ord('回')} "))
            fields = dict(field.split("=") for field in line.split()[1:])
            with Image.open(self.out / "package" / f"{font}.png") as image:
                x, y, width, height = (int(fields[key]) for key in ("x", "y", "width", "height"))
                return numpy.asarray(image.crop((x, y, x + width, y + height)).getchannel("A")), int(fields["xadvance"])

        (plain, plain_advance), (counted, counted_advance) = glyph("plain"), glyph("counted")
        self.assertNotEqual(plain.shape, counted.shape)
        self.assertLess(counted_advance, plain_advance)

    def test_a_looped_song_is_as_long_as_its_bars_and_rings_over_its_seam(self):
        song = "song = Song(120, 'C G'); song.melody(bell, '%s', 1); song.save('song.ogg', peak=0.5)"
        imports = "from kit.music import Song\nfrom kit.sound import bell"
        self.job("song", song % "r:8 | r:6 A4", imports)
        self.assertRefused("has 7 eighths")

        self.job("song", song % "r:8 | r:7 A4", imports)
        self.generate()
        decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", self.out / "package/song.ogg"], capture_output=True, check=True)
        left = numpy.frombuffer(decoded.stdout, "<i2")[::2] / 32768
        self.assertEqual(len(left), 4 * 44100)
        self.assertLess(abs(left).max(), 0.6)
        self.assertGreater(abs(left[:4410]).max(), 0.03)
        self.assertAlmostEqual(abs(numpy.fft.rfft(left)).argmax() / 4, 440, delta=2)
