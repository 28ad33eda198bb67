#!/usr/bin/env python3
"""A loopback stand-in for the reference services the tests talk to.

Usage: fake_reference_server.py ROUTES.json LOG.jsonl

ROUTES.json is a list of routes, tried in order; the first whose "method"
matches and whose "path" equals the request's raw path (with its query, as
sent) or, for a route with "prefix", begins it, answers:
  {"method": "GET", "path": "/10.1/x", "prefix": false, "status": 200,
   "body": "text", "bodyFile": "/path", "bodyBytes": 500,
   "delay": 0.0, "headers": {"Content-Type": "..."}, "times": N,
   "endlessHeaders": false}
A route with "endlessHeaders" answers a status line and header lines
without end; once the client has gone it logs {"method": "CLOSED", "path",
"body": the bytes written}.
A route with "times" answers that many requests, then steps aside. An
unmatched request gets 599. Every request is appended to LOG.jsonl as
{"method", "path", "headers", "body"} before it is answered. The chosen
port is printed on the first line of standard output.
"""
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

routes_path, log_path = sys.argv[1], sys.argv[2]
with open(routes_path, encoding="utf-8") as f:
    routes = json.load(f)
lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # The headers and the body go out as two writes on a kept-alive
    # connection: with Nagle's algorithm the body then waits for the
    # client's delayed acknowledgement, some 40 ms an answer, and a run of
    # hundreds of requests took many seconds, more than its deadline on a
    # loaded machine.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        with lock:
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(json.dumps({"method": self.command, "path": self.path,
                                      "headers": dict(self.headers.items()),
                                      "body": body.decode("utf-8", "replace")}) + "\n")
            route = None
            for candidate in routes:
                if candidate.get("method", "GET") != self.command:
                    continue
                wanted = candidate["path"]
                hit = self.path.startswith(wanted) if candidate.get("prefix") else self.path == wanted
                if not hit or candidate.get("times", 1) <= 0:
                    continue
                if "times" in candidate:
                    candidate["times"] -= 1
                route = candidate
                break
        if route is None:
            route = {"status": 599, "body": "no route"}
        time.sleep(route.get("delay", 0))
        if route.get("endlessHeaders"):
            return self.endless_headers()
        if "bodyFile" in route:
            with open(route["bodyFile"], "rb") as f:
                payload = f.read()
        elif "bodyBytes" in route:
            payload = b"x" * route["bodyBytes"]
        else:
            payload = route.get("body", "").encode("utf-8")
        try:
            self.send_response(route.get("status", 200))
            for name, value in route.get("headers", {}).items():
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def endless_headers(self):
        # A status line, then header lines for ever, as fast as the client
        # reads; once it has gone, how much was written is logged.
        block = ("X-Filler: " + "a" * 100 + "\r\n").encode() * 600
        written = 0
        try:
            self.wfile.write(b"HTTP/1.1 200 OK\r\n")
            while written < 2 * 1024 * 1024 * 1024:
                self.wfile.write(block)
                written += len(block)
        except (BrokenPipeError, ConnectionResetError):
            pass
        with lock:
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(json.dumps({"method": "CLOSED", "path": self.path, "headers": {},
                                      "body": str(written)}) + "\n")
        self.close_connection = True

    do_GET = answer
    do_POST = answer


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
