"""The Debian package that scripts/package.sh builds, checked as an administrator meets it.

Usage: test_package.py PACKAGE_DIR VERSION [unittest arguments]
PACKAGE_DIR holds the one kurvinel_VERSION_ARCH.deb of the build. Every install goes
into a scratch root with a scratch dpkg database, so the machine's own stays untouched.
"""

import configparser
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

PACKAGE_DIR, VERSION = sys.argv[1:3]
del sys.argv[1:3]

# The tools' own messages, which the checks read, in one language.
TOOL_ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
CYRILLIC = re.compile("[А-Яа-яЁё]")

PROGRAM = "usr/bin/kurvinel"
ENTRY = "usr/share/applications/kurvinel.desktop"
ICON = "usr/share/icons/hicolor/scalable/apps/kurvinel.svg"
METAINFO_DIR = "usr/share/metainfo"
MANUAL = "usr/share/man/man1/kurvinel.1.gz"
RUSSIAN_MANUAL = "usr/share/man/ru/man1/kurvinel.1.gz"
COPYRIGHT = "usr/share/doc/kurvinel/copyright"
CHANGELOG = "usr/share/doc/kurvinel/changelog.gz"
FIXED_FILES = {PROGRAM, ENTRY, ICON, MANUAL, RUSSIAN_MANUAL, COPYRIGHT, CHANGELOG}

# What no library link names but the program needs at run time: the fonts it
# draws with, Qt's platform plugins and Qt's own Russian texts.
NAMED_DEPENDENCIES = ("fonts-liberation", "fonts-dejavu-core", "qt6-qpa-plugins",
                      "qt6-translations-l10n")

# How long the installed program must keep running to count as started.
STARTUP_SECONDS = 3

# SPDX licence names as Debian's copyright format writes them.
DEBIAN_LICENSE_NAMES = {"GPL-3.0-or-later": "GPL-3+", "GPL-2.0-or-later": "GPL-2+",
                        "LGPL-3.0-or-later": "LGPL-3+", "MIT": "Expat"}


def run(command, **options):
    """Runs a tool; (exit status, what it printed on both streams)."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env=options.pop("env", TOOL_ENVIRONMENT), **options)
    return result.returncode, result.stdout


def tool(name, package):
    path = shutil.which(name)
    if path is None:
        raise AssertionError(f"{name} is missing (Debian package {package})")
    return path


def the_package():
    architecture = run(["dpkg", "--print-architecture"])[1].strip()
    found = glob.glob(os.path.join(PACKAGE_DIR, "*.deb"))
    expected = os.path.join(PACKAGE_DIR, f"kurvinel_{VERSION}_{architecture}.deb")
    if found != [expected]:
        raise AssertionError(f"expected only {expected}, found {found}")
    return expected


def field(deb, name):
    status, value = run(["dpkg-deb", "--field", deb, name])
    if status != 0:
        raise AssertionError(value)
    return value.rstrip("\n")


def depended_packages(depends):
    """The package names of a Depends field, version constraints left off."""
    names = set()
    for clause in depends.split(","):
        for alternative in clause.split("|"):
            names.add(re.sub(r"[\s(:].*", "", alternative.strip()))
    return names


def listed_contents(deb):
    """Each path of the package (no leading ./, folders ending in /) with its mode and owner."""
    status, listing = run(["dpkg-deb", "--contents", deb])
    if status != 0:
        raise AssertionError(listing)
    contents = {}
    for line in listing.splitlines():
        mode, owner, _, _, _, path = line.split(None, 5)
        contents[path.removeprefix("./")] = (mode, owner)
    return contents


def tree(root):
    """Every folder and file under root, relative to it (folders ending in /)."""
    found = set()
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        prefix = "" if relative == "." else relative + "/"
        found.update(prefix + name + "/" for name in folders)
        found.update(prefix + name for name in files)
    return found


class Unpacked:
    """The package's files unpacked into a scratch folder."""

    def __init__(self, test):
        scratch = tempfile.TemporaryDirectory()
        test.addCleanup(scratch.cleanup)
        self.root = scratch.name
        status, output = run(["dpkg-deb", "--extract", the_package(), self.root])
        test.assertEqual(status, 0, output)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def metainfo(self):
        files = os.listdir(self.path(METAINFO_DIR))
        if len(files) != 1:
            raise AssertionError(f"one metainfo file expected, found {files}")
        return os.path.join(METAINFO_DIR, files[0])

    def text(self, relative):
        opener = gzip.open if relative.endswith(".gz") else open
        with opener(self.path(relative), "rt", encoding="utf-8") as document:
            return document.read()


class FieldsTest(unittest.TestCase):
    def test_the_control_fields_name_the_program_its_version_and_its_maintainer(self):
        deb = the_package()
        self.assertEqual(field(deb, "Package"), "kurvinel")
        self.assertEqual(field(deb, "Version"), VERSION)
        self.assertIn(field(deb, "Section"), {"math", "education"})
        self.assertEqual(field(deb, "Priority"), "optional")
        self.assertRegex(field(deb, "Maintainer"), r"^\S.* <[^@<> ]+@[^@<> ]+\.[^@<> ]+>$")
        summary, *long = field(deb, "Description").splitlines()
        self.assertRegex(summary, r"^[a-z][ -~]{9,79}$", "a short English synopsis")
        self.assertGreaterEqual(len(long), 3, "a long description")
        for line in long:
            with self.subTest(line=line):
                self.assertRegex(line, r"^ [ -~]{1,79}$")

    def test_every_linked_library_is_a_dependency(self):
        unpacked = Unpacked(self)
        depends = depended_packages(field(the_package(), "Depends"))
        status, headers = run(["objdump", "--private-headers", unpacked.path(PROGRAM)])
        self.assertEqual(status, 0, headers)
        needed = re.findall(r"^\s*NEEDED\s+(\S+)$", headers, re.MULTILINE)
        self.assertIn("libQt6Widgets.so.6", needed)
        self.assertTrue(any(name.startswith("libflint") for name in needed), needed)
        cache = run(["/sbin/ldconfig", "--print-cache"])[1]
        for library in needed:
            with self.subTest(library=library):
                paths = re.findall(rf"^\s*{re.escape(library)} \(.*\) => (\S+)$", cache,
                                   re.MULTILINE)
                self.assertTrue(paths, f"{library} is not in the linker's cache")
                owners = set()
                for path in {paths[0], os.path.realpath(paths[0])}:
                    for candidate in (path, re.sub("^/usr/lib/", "/lib/", path),
                                      re.sub("^/lib/", "/usr/lib/", path)):
                        status, found = run(["dpkg-query", "--search", candidate])
                        if status == 0:
                            owners.update(line.split(":")[0] for line in found.splitlines())
                self.assertTrue(owners & depends, f"{library} comes from {owners}")

    def test_the_fonts_qt_plugins_and_translations_are_dependencies(self):
        depends = depended_packages(field(the_package(), "Depends"))
        for package in NAMED_DEPENDENCIES:
            with self.subTest(package=package):
                self.assertIn(package, depends)


class FilesTest(unittest.TestCase):
    def test_each_file_is_in_its_place_owned_by_root(self):
        contents = listed_contents(the_package())
        files = {path for path in contents if not path.endswith("/")}
        metainfo = {path for path in files if path.startswith(METAINFO_DIR + "/")}
        self.assertEqual(len(metainfo), 1, files)
        self.assertEqual(files - metainfo, FIXED_FILES)
        for path, (mode, owner) in contents.items():
            with self.subTest(path=path):
                self.assertEqual(owner, "root/root")
                if path.endswith("/"):
                    self.assertEqual(mode, "drwxr-xr-x")
                else:
                    self.assertEqual(mode, "-rwxr-xr-x" if path == PROGRAM else "-rw-r--r--")

    def test_the_program_is_a_stripped_executable(self):
        unpacked = Unpacked(self)
        status, description = run([tool("file", "file"), "--brief", unpacked.path(PROGRAM)])
        self.assertEqual(status, 0, description)
        self.assertRegex(description, r"^ELF .* executable, .*, stripped$")

    def test_compressed_documents_carry_no_name_and_no_time(self):
        unpacked = Unpacked(self)
        for document in (MANUAL, RUSSIAN_MANUAL, CHANGELOG):
            with self.subTest(document=document):
                with open(unpacked.path(document), "rb") as compressed:
                    header = compressed.read(10)
                self.assertEqual(header[:3], b"\x1f\x8b\x08", "gzip")
                self.assertEqual(header[3], 0, "no file name or other extra fields")
                self.assertEqual(header[4:8], b"\0\0\0\0", "no time stamp")

    def test_the_changelog_opens_with_this_version(self):
        changelog = Unpacked(self).text(CHANGELOG)
        self.assertRegex(changelog.splitlines()[0],
                         rf"^kurvinel \({re.escape(VERSION)}\) \w+; urgency=\w+$")

    def test_the_copyright_file_is_machine_readable(self):
        copyright_text = Unpacked(self).text(COPYRIGHT)
        self.assertRegex(copyright_text, r"^Format: https://www\.debian\.org/doc/packaging-manuals/"
                                         r"copyright-format/1\.0/\n")
        self.assertRegex(copyright_text, r"\nFiles: \*\nCopyright: .+\nLicense: \S+\n")


class LintianTest(unittest.TestCase):
    def test_lintian_reports_nothing_above_pedantic(self):
        lintian = tool("lintian", "lintian")
        status, report = run([lintian, "--info", "--pedantic", "--display-experimental",
                              "--fail-on", "error,warning,info", "--tag-display-limit", "0",
                              the_package()])
        tags = [line for line in report.splitlines() if re.match(r"^[EWIX]: ", line)]
        self.assertEqual(tags, [], report)
        self.assertEqual(status, 0, report)


class MetadataTest(unittest.TestCase):
    def setUp(self):
        self.unpacked = Unpacked(self)

    def metainfo(self):
        return ElementTree.parse(self.unpacked.path(self.unpacked.metainfo())).getroot()

    def test_appstreamcli_finds_no_issue_even_pedantic(self):
        appstreamcli = tool("appstreamcli", "appstream")
        status, report = run([appstreamcli, "validate", "--pedantic", "--no-net", "--strict",
                              self.unpacked.path(self.unpacked.metainfo())])
        self.assertEqual(status, 0, report)
        self.assertEqual(report.strip(), "✔ Validation was successful.")
        status, report = run([appstreamcli, "validate-tree", "--pedantic", "--no-net",
                              self.unpacked.root])
        self.assertEqual(status, 0, report)

    def test_desktop_file_validate_accepts_the_menu_entry(self):
        validator = tool("desktop-file-validate", "desktop-file-utils")
        self.assertEqual(run([validator, self.unpacked.path(ENTRY)]), (0, ""))

    def test_the_metainfo_is_named_after_its_id_and_launches_the_menu_entry(self):
        component = self.metainfo()
        self.assertEqual(component.get("type"), "desktop-application")
        component_id = component.findtext("id")
        self.assertEqual(os.path.basename(self.unpacked.metainfo()),
                         component_id + ".metainfo.xml")
        launchable = component.find("launchable")
        self.assertEqual(launchable.get("type"), "desktop-id")
        self.assertEqual(os.path.join(os.path.dirname(ENTRY), launchable.text), ENTRY)
        parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
        parser.optionxform = str
        parser.read_string(self.unpacked.text(ENTRY))
        entry_categories = set(filter(None, parser["Desktop Entry"]["Categories"].split(";")))
        self.assertEqual({category.text for category in component.iter("category")},
                         entry_categories)

    def test_the_metainfo_speaks_english_and_russian(self):
        component = self.metainfo()
        for tag in ("name", "summary", "developer_name", "description/p", "screenshot/caption"):
            with self.subTest(tag=tag):
                elements = component.findall(".//" + tag)
                english = [e for e in elements if e.get(XML_LANG) is None]
                russian = [e for e in elements if e.get(XML_LANG) == "ru"]
                self.assertTrue(english, "an untranslated English text")
                self.assertTrue(russian, "a Russian translation")
                for element in russian:
                    self.assertRegex("".join(element.itertext()), CYRILLIC)
                for element in english:
                    self.assertNotRegex("".join(element.itertext()), "[а-яё]")
        self.assertEqual(component.find("content_rating").get("type"), "oars-1.1")

    def test_the_metainfo_release_is_this_version(self):
        releases = self.metainfo().findall("releases/release")
        self.assertEqual([release.get("version") for release in releases][:1], [VERSION])

    def test_the_metainfo_and_the_copyright_file_state_one_licence(self):
        license_id = self.metainfo().findtext("project_license")
        licenses = re.findall(r"^License: (\S+)$", self.unpacked.text(COPYRIGHT), re.MULTILINE)
        self.assertIn(license_id, DEBIAN_LICENSE_NAMES)
        self.assertEqual(set(licenses), {DEBIAN_LICENSE_NAMES[license_id]})

    def test_both_manual_pages_read_without_a_warning(self):
        man = tool("man", "man-db")
        for page, heading in ((MANUAL, "NAME"), (RUSSIAN_MANUAL, "ИМЯ")):
            with self.subTest(page=page):
                source = self.unpacked.text(page)
                self.assertRegex(source,
                                 rf'\n\.TH KURVINEL 1 "[-0-9]+" "Kurvinel {re.escape(VERSION)}"')
                self.assertRegex(source, rf"\n\.SH {heading}\nkurvinel \\- \S")
                self.assertIn("F1", source, "says where the help is")
                status, text = run([man, "--warnings", "--local-file", "--encoding=UTF-8",
                                    self.unpacked.path(page)],
                                   env=dict(TOOL_ENVIRONMENT, MANWIDTH="80", MAN_KEEP_STDERR="1"))
                self.assertEqual(status, 0, text)
                self.assertNotRegex(text, r"(?m)^(troff|groff|man|mandoc):", text)
                self.assertIn(f"Kurvinel {VERSION}", text)
        self.assertRegex(self.unpacked.text(RUSSIAN_MANUAL), CYRILLIC)


class InstallRemoveTest(unittest.TestCase):
    """dpkg installs the package into a scratch root and takes every file away again."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = os.path.join(scratch.name, "root")
        self.admin = os.path.join(scratch.name, "dpkg")
        os.makedirs(self.root)
        os.makedirs(os.path.join(self.admin, "info"))
        os.makedirs(os.path.join(self.admin, "updates"))
        # The machine's packages stand in the scratch database, so dpkg checks
        # the dependencies against what is really installed; their empty file
        # lists leave every file of the scratch root to this package.
        shutil.copy("/var/lib/dpkg/status", os.path.join(self.admin, "status"))
        installed = run(["dpkg-query", "--show",
                         "--showformat", "${binary:Package} ${db:Status-Status}\\n"])[1]
        for line in installed.splitlines():
            name, state = line.split()
            if state != "not-installed":
                open(os.path.join(self.admin, "info", name + ".list"), "w").close()

    def dpkg(self, *arguments):
        command = ["dpkg", "--root=" + self.root, "--admindir=" + self.admin,
                   "--log=" + os.path.join(self.admin, "dpkg.log"), *arguments]
        if os.geteuid() != 0:
            command = [tool("fakeroot", "fakeroot"), *command[:1], "--force-not-root", *command[1:]]
        return run(command)

    def package_state(self):
        status, state = run(["dpkg-query", "--admindir=" + self.admin, "--show",
                             "--showformat", "${db:Status-Status}", "kurvinel"])
        return state if status == 0 else "unknown"

    def assert_it_starts(self, program):
        """The installed program starts with the libraries it depends on and keeps running."""
        process = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            process.wait(timeout=STARTUP_SECONDS)
            self.fail(f"it ended with status {process.returncode}: {process.stdout.read()}")
        except subprocess.TimeoutExpired:
            pass
        finally:
            process.kill()
            process.wait()

    def test_install_puts_every_file_in_place_and_remove_takes_all_away(self):
        deb = the_package()
        status, output = self.dpkg("--install", deb)
        self.assertEqual(status, 0, output)
        self.assertEqual(self.package_state(), "installed")
        self.assertEqual(tree(self.root), set(listed_contents(deb)) - {""})
        self.assert_it_starts(os.path.join(self.root, PROGRAM))

        status, output = self.dpkg("--remove", "kurvinel")
        self.assertEqual(status, 0, output)
        self.assertEqual(tree(self.root), set(), "nothing is left behind")
        self.assertIn(self.package_state(), {"not-installed", "unknown"})
        self.assertEqual(glob.glob(os.path.join(self.admin, "info", "kurvinel.*")), [])

        status, output = self.dpkg("--purge", "kurvinel")
        self.assertEqual(status, 0, output)
        self.assertEqual(self.package_state(), "unknown", "no record of it stays")


if __name__ == "__main__":
    unittest.main()
