"""cmake --install puts the program, its menu entry, its icon, its metadata and its
manual pages where desktops, software centres and man look.

Usage: test_install.py CMAKE BUILD_DIR DATA_DIR
Each install goes into a scratch folder through DESTDIR, so nothing outside it is touched.
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

CMAKE, BUILD, DATA = sys.argv[1:4]
del sys.argv[1:4]

ENTRY = "kurvinel.desktop"
ICON = "kurvinel.svg"
SVG_NAMESPACE = "{http://www.w3.org/2000/svg}"
# What goes beside the program, each relative to the prefix.
DOCUMENTS = (
    os.path.join("share", "metainfo", "io.github.kurvinel.kurvinel.metainfo.xml"),
    os.path.join("share", "man", "man1", "kurvinel.1.gz"),
    os.path.join("share", "man", "ru", "man1", "kurvinel.1.gz"),
    os.path.join("share", "doc", "kurvinel", "copyright"),
    os.path.join("share", "doc", "kurvinel", "changelog.gz"),
)


def validate(entry):
    """What desktop-file-validate says about the entry: (exit status, its messages)."""
    validator = shutil.which("desktop-file-validate")
    if validator is None:
        raise AssertionError("desktop-file-validate is missing (Debian package desktop-file-utils)")
    result = subprocess.run([validator, entry], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout.strip()


def read_entry(path):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str
    with open(path, encoding="utf-8") as entry:
        parser.read_file(entry)
    return parser["Desktop Entry"]


def installed_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class InstallTest(unittest.TestCase):
    def install(self, prefix):
        """Installs the build with this prefix; the scratch folder that stands for /."""
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        result = subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix],
                                env=dict(os.environ, DESTDIR=scratch.name),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        return scratch.name

    def test_the_files_land_under_any_prefix(self):
        for prefix in ("/usr", "/usr/local", "/home/ученик/.local"):
            with self.subTest(prefix=prefix):
                root = os.path.join(self.install(prefix), prefix.lstrip("/"))
                program = os.path.join("bin", "kurvinel")
                entry = os.path.join("share", "applications", ENTRY)
                icon = os.path.join("share", "icons", "hicolor", "scalable", "apps", ICON)
                self.assertEqual(installed_files(root), {program, entry, icon, *DOCUMENTS})
                self.assertTrue(os.access(os.path.join(root, program), os.X_OK), "the program runs")
                with open(os.path.join(root, program), "rb") as binary:
                    self.assertEqual(binary.read(4), b"\x7fELF")
                self.assertEqual(validate(os.path.join(root, entry)), (0, ""))

    def test_the_entry_starts_the_program_with_its_icon(self):
        entry = read_entry(os.path.join(DATA, ENTRY))
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Exec"], "kurvinel")
        self.assertEqual(entry["Icon"] + ".svg", ICON)
        self.assertEqual(entry["Terminal"], "false")
        self.assertEqual(entry["Categories"], "Education;Math;")

    def test_the_entry_speaks_russian_with_an_english_default(self):
        entry = read_entry(os.path.join(DATA, ENTRY))
        self.assertEqual(entry["Name"], "Kurvinel")
        for key in ("Name[ru]", "GenericName[ru]", "Comment[ru]"):
            with self.subTest(key=key):
                self.assertRegex(entry[key], "^[А-Яа-яЁё]", "written in Russian")
        for key in ("GenericName", "Comment"):
            with self.subTest(key=key):
                self.assertRegex(entry[key], "^[A-Za-z][ -~]*$", "the English default")

    def test_the_entry_passes_desktop_file_validate(self):
        self.assertEqual(validate(os.path.join(DATA, ENTRY)), (0, ""))

    def test_the_icon_is_a_square_scalable_picture(self):
        root = ElementTree.parse(os.path.join(DATA, ICON)).getroot()
        self.assertEqual(root.tag, SVG_NAMESPACE + "svg")
        left, top, width, height = (float(value) for value in root.get("viewBox").split())
        self.assertEqual((left, top), (0, 0))
        self.assertEqual(width, height)
        self.assertTrue(root.findall(".//" + SVG_NAMESPACE + "path"), "it draws something")


if __name__ == "__main__":
    unittest.main()
