#!/usr/bin/python3
"""Serves the static site in FOLDER on this machine alone (127.0.0.1), on a
port no one else uses, and prints its address; until interrupted.

  serve-site.py FOLDER
"""
import functools
import http.server
import sys

if len(sys.argv) != 2:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
# Port 0: the kernel hands out a free one.
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
