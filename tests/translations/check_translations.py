#!/usr/bin/env python3
"""Fails when a shipped translation is not in step with the code.

lupdate is run over the sources into copies of the .ts files, so that nothing in the source
tree changes; then every message of every copy must be finished (no text of the code without
a translation, and none left unfinished), every plural form filled in, and no message may have
vanished from the code (a translation of a text the program no longer says).

usage: check_translations.py LUPDATE SOURCES_LIST TS_FILE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def problems_of(ts_path):
    problems = []
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            where = f"{context_name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                problems.append(f"no longer in the code: {where}")
            elif kind in ("unfinished", "missing"):
                problems.append(f"unfinished: {where}")
            elif message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if not forms or any(not form.strip() for form in forms):
                    problems.append(f"a plural form is empty: {where}")
            elif not (translation.text or "").strip() and source.strip():
                problems.append(f"empty translation: {where}")
    return problems


def main():
    lupdate, sources_list, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not ts_files:
        print("no .ts files given")
        return 2
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            copies.append(copy)
        run = subprocess.run(
            [lupdate, "-locations", "none", "-silent", f"@{sources_list}", "-ts", *copies],
            capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for ts_file, copy in zip(ts_files, copies):
            problems = problems_of(copy)
            if problems:
                failed = True
                name = os.path.basename(ts_file)
                print(f"{name}: {len(problems)} message(s) not in step with the code:")
                for problem in problems[:40]:
                    print(f"  {problem}")
                if len(problems) > 40:
                    print(f"  ... and {len(problems) - 40} more")
    if failed:
        print("Bring the files in step: cmake --build <build folder> --target update_translations,"
              " then translate every unfinished message.")
        return 1
    print(f"{len(ts_files)} translation(s) in step with the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
