"""A static HTTPS server for tests on 127.0.0.1. Prints its port, then serves.

Usage: https_server.py ROOT CERT KEY. A file "NAME.redirect" next to NAME
answers requests for NAME with a redirect to the address it holds; a file
"NAME.trickle" makes NAME an endless body sent a byte every 20 ms.
"""
import functools
import http.server
import os
import ssl
import sys
import time

root, cert, key = sys.argv[1:4]


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        redirect = os.path.join(root, self.path.split("?")[0].lstrip("/")) + ".redirect"
        if os.path.isfile(redirect):
            with open(redirect) as f:
                location = f.read().strip()
            self.send_response(302)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if os.path.isfile(os.path.join(root, self.path.split("?")[0].lstrip("/")) + ".trickle"):
            self.send_response(200)
            self.send_header("Content-Length", str(10**9))
            self.end_headers()
            try:
                while True:
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.02)
            except OSError:
                return
        super().do_GET()


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
