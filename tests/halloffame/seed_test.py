#!/usr/bin/env python3
"""The service's seed for the boards of the day, through the real program: made on the first
start beside the SQLite database with mode 0600, read again on the next start (the same
boards), and never written to the log or sent.

    seed_test.py SERVICE
"""

import json
import os
import socket
import stat
import subprocess
import sys
import tempfile
import time
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def serve_once(service, folder):
    """Starts the service, reads today's boards and the page, stops it; returns the boards,
    everything it logged and every answer it gave."""
    port = free_port()
    log_path = os.path.join(folder, "service.log")
    with open(log_path, "ab") as log:
        process = subprocess.Popen(
            [service, "--listen", f"127.0.0.1:{port}", "--db",
             "sqlite:" + os.path.join(folder, "entries.db")],
            stdout=log, stderr=log)
    try:
        url = f"http://127.0.0.1:{port}"
        deadline = time.monotonic() + 30
        while True:
            try:
                with urllib.request.urlopen(url + "/healthz", timeout=2):
                    break
            except OSError:
                if time.monotonic() > deadline or process.poll() is not None:
                    raise RuntimeError("the service did not answer")
                time.sleep(0.1)
        answers = ""
        boards = {}
        for level in ("beginner", "intermediate", "expert"):
            with urllib.request.urlopen(f"{url}/api/daily?level={level}", timeout=30) as answer:
                text = answer.read().decode()
            answers += text
            boards[level] = json.loads(text)["board"]
        with urllib.request.urlopen(url + "/", timeout=10) as answer:
            answers += answer.read().decode()
    finally:
        process.terminate()
        process.wait(timeout=30)
    with open(log_path) as log:
        return boards, log.read(), answers


def main():
    service = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        boards, log, answers = serve_once(service, folder)
        seed_path = os.path.join(folder, "entries.db.daily-seed")
        mode = stat.S_IMODE(os.stat(seed_path).st_mode)
        assert mode == 0o600, f"the seed file has mode {mode:o}"
        with open(seed_path) as seed_file:
            seed = seed_file.read().strip()
        assert len(seed) == 64, "a seed of 32 bytes in hexadecimal"

        again, log_again, answers_again = serve_once(service, folder)
        assert again == boards, "the next start deals the same boards from the same seed"
        with open(seed_path) as seed_file:
            assert seed_file.read().strip() == seed, "the seed is kept"

        for text in (log, log_again, answers, answers_again):
            # Neither the seed nor any long part of it, in either case.
            for start in range(0, len(seed) - 16 + 1, 8):
                part = seed[start:start + 16]
                assert part.lower() not in text.lower(), "a part of the seed was shown"
    print("ok")


if __name__ == "__main__":
    main()
