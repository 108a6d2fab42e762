#!/usr/bin/env python3
"""Serves a built page (scripts/web.sh serve) on 127.0.0.1, or on ADDRESS
(scripts/server.sh --page: 0.0.0.0, every interface).

Each file goes out as its gzip copy (NAME.gz, written by scripts/webapp.js)
where the browser takes gzip and the copy is not older than the file; with
the types browsers want (a .wasm compiles while it loads only as
application/wasm; the manifest; the service worker as JavaScript); and
with "Cache-Control: no-cache", so that a browser asks again each time
(answered by 304 when unchanged) and never mixes files of two builds.

Usage: scripts/dienen.py FOLDER PORT [ADDRESS]
"""
import email.utils
import errno
import functools
import http.server
import os
import sys


class Seiten(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    # Several files over one connection.
    protocol_version = "HTTP/1.1"

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def nimmt_gzip(self):
        """Whether the browser's Accept-Encoding takes gzip (a q of 0 refuses it)."""
        for teil in self.headers.get("Accept-Encoding", "").split(","):
            name, *parameter = [p.strip() for p in teil.split(";")]
            if name.lower() not in ("gzip", "*"):
                continue
            q = 1.0
            for p in parameter:
                if p.lower().startswith("q="):
                    try:
                        q = float(p[2:])
                    except ValueError:
                        q = 0.0
            return q > 0
        return False

    def gepackt(self, pfad):
        """The gzip copy to send for the file at pfad, or None."""
        kopie = pfad + ".gz"
        try:
            if self.nimmt_gzip() and os.stat(kopie).st_mtime >= os.stat(pfad).st_mtime:
                return kopie
        except OSError:
            pass
        return None

    def send_head(self):
        pfad = self.translate_path(self.path)
        if os.path.isdir(pfad):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            pfad = os.path.join(pfad, "index.html")
        kopie = self.gepackt(pfad) if os.path.isfile(pfad) else None
        if not kopie:
            return super().send_head()
        stand = os.stat(pfad)
        seit = self.headers.get("If-Modified-Since")
        if seit and "If-None-Match" not in self.headers:
            try:
                if int(stand.st_mtime) <= email.utils.parsedate_to_datetime(seit).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError, IndexError):
                pass
        f = open(kopie, "rb")
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(pfad))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(stand.st_mtime))
        self.end_headers()
        return f


def main():
    ordner, port = sys.argv[1], int(sys.argv[2])
    adresse = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
    try:
        server = http.server.ThreadingHTTPServer((adresse, port), functools.partial(Seiten, directory=ordner))
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            print(f"Port {port} is busy (another server, perhaps an earlier scripts/web.sh serve): "
                  f"stop that one, or serve on another port: scripts/web.sh serve {port + 1 if port < 65535 else 8001}",
                  file=sys.stderr)
        else:
            print(f"Cannot serve on {adresse}:{port}: {e.strerror}", file=sys.stderr)
        sys.exit(1)
    print(f"Serving {ordner} on http://{adresse}:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        print()
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
