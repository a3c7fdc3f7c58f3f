"""A plain HTTP server for tests on 127.0.0.1 that writes down every request.

Usage: recording_server.py ROOT LOG. Serves ROOT, appends each request's path
to LOG as one line, and writes its port to LOG.port once it takes requests.
"""
import functools
import http.server
import os
import sys

root, log = sys.argv[1:3]


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(log, "a") as f:
            f.write(self.path + "\n")
        super().do_GET()

    do_POST = do_GET


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
with open(log + ".port.part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(log + ".port.part", log + ".port")
server.serve_forever()
