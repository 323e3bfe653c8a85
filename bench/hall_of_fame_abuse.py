#!/usr/bin/env python3
"""Abuse for a running hall-of-fame service: slow clients, header floods, pipelining.

    bench/hall_of_fame_abuse.py --port P --pid PID [--probe-seconds 45]

Loopback only. Prints one line per case: how many health probes were answered while 16 slow
clients held connections open; the time, the peak and the lasting growth of the service's
resident memory for requests of 8 MB and 40 MB of headers; how many of two pipelined requests
were answered.
"""

import argparse
import socket
import threading
import time


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def connect(port, timeout=10.0):
    sock = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return sock


def slow_clients(port, seconds):
    stop = threading.Event()
    sockets = []
    for _ in range(16):
        try:
            sock = connect(port)
            sock.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
            sockets.append(sock)
        except OSError:
            pass

    def drip():
        line = 0
        while not stop.wait(3):
            for sock in sockets:
                try:
                    sock.sendall(b"X-Slow-%d: y\r\n" % line)
                except OSError:
                    pass
            line += 1

    dripper = threading.Thread(target=drip, daemon=True)
    dripper.start()
    answered = 0
    started = time.monotonic()
    for probe in range(5):
        deadline = started + seconds * (probe + 1) / 5
        try:
            sock = connect(port, timeout=max(0.5, deadline - time.monotonic()))
            sock.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            if sock.recv(64).startswith(b"HTTP/1.1 200"):
                answered += 1
            sock.close()
        except OSError:
            pass
        time.sleep(max(0.0, deadline - time.monotonic()))
    stop.set()
    for sock in sockets:
        sock.close()
    print(f"slow clients: {answered} of 5 health probes answered in {seconds} s "
          f"while 16 clients sent a header line every 3 s")


def header_flood(port, pid, megabytes):
    before = rss_kib(pid)
    peak = [before]
    done = threading.Event()

    def watch():
        while not done.wait(0.02):
            peak[0] = max(peak[0], rss_kib(pid))

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    line = b"X-Filler-%07d: " + b"v" * 60 + b"\r\n"
    total = megabytes * 1024 * 1024
    started = time.monotonic()
    answer = b""
    try:
        sock = connect(port, timeout=60)
        sock.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\n")
        sent = 0
        index = 0
        chunk = []
        while sent < total:
            piece = line % index
            chunk.append(piece)
            sent += len(piece)
            index += 1
            if len(chunk) == 1000:
                sock.sendall(b"".join(chunk))
                chunk = []
        sock.sendall(b"".join(chunk) + b"\r\n")
        answer = sock.recv(64)
        sock.close()
    except OSError as error:
        answer = answer or str(error).encode()
    elapsed = time.monotonic() - started
    time.sleep(2)
    done.set()
    watcher.join()
    after = rss_kib(pid)
    status = answer.split(b"\r\n")[0].decode(errors="replace") or "(no answer)"
    print(f"{megabytes} MB of headers: {status!r} after {elapsed:.1f} s; resident memory "
          f"{before // 1024} MB before, peak +{(peak[0] - before) // 1024} MB, "
          f"+{(after - before) // 1024} MB two seconds later")


def pipelined(port):
    sock = connect(port, timeout=3)
    request = b"GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"
    sock.sendall(request + request)
    received = b""
    try:
        while received.count(b"HTTP/1.1 ") < 2:
            data = sock.recv(4096)
            if not data:
                break
            received += data
    except OSError:
        pass
    sock.close()
    print(f"pipelining: {received.count(b'HTTP/1.1 ')} of 2 requests sent in one packet answered")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--probe-seconds", type=int, default=45)
    options = parser.parse_args()
    pipelined(options.port)
    header_flood(options.port, options.pid, 8)
    header_flood(options.port, options.pid, 40)
    slow_clients(options.port, options.probe_seconds)


if __name__ == "__main__":
    main()
