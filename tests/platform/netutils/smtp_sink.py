#!/usr/bin/python3
"""Local SMTP sink for the mail tests (Debian's python3-aiosmtpd).

Listens on 127.0.0.1 on three free ports: plain SMTP, SMTP with STARTTLS (required) and SMTPS.
Writes <dir>/ready.json with the ports once listening, then one <dir>/event-NNNN.json per login
attempt and per mail received (and the mail as mail-NNNN.eml), each before the server answers. Runs until it is terminated.
"""
import argparse
import asyncio
import email
import email.policy
import email.utils
import json
import os
import ssl
from email.header import decode_header, make_header

from aiosmtpd.smtp import SMTP, AuthResult


class Sink:
    def __init__(self, folder, user, password):
        self.folder = folder
        self.user = user.encode()
        self.password = password.encode()
        self.count = 0

    def write(self, event):
        self.count += 1
        name = os.path.join(self.folder, "event-%04d.json" % self.count)
        with open(name + ".tmp", "w", encoding="utf-8") as out:
            json.dump(event, out, ensure_ascii=False)
        os.rename(name + ".tmp", name)

    @staticmethod
    def is_tls(server):
        return server._tls_protocol is not None or server.transport.get_extra_info("ssl_object") is not None

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        login = auth_data.login if auth_data.login is not None else b""
        accepted = login == self.user and auth_data.password == self.password
        self.write({"kind": "auth", "mechanism": mechanism, "login": login.decode("utf-8", "replace"),
                    "accepted": accepted, "tls": self.is_tls(server)})
        return AuthResult(success=accepted)

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        header_bytes = raw.split(b"\r\n\r\n", 1)[0]
        with open(os.path.join(self.folder, "mail-%04d.eml" % (self.count + 1)), "wb") as out:
            out.write(raw)  # for a look when a test fails
        message = email.message_from_bytes(raw, policy=email.policy.default)
        # Display names read without the strict address parser, which refuses decoded line breaks.
        plain = email.message_from_bytes(raw)
        to = [[str(make_header(decode_header(name))), address]
              for name, address in email.utils.getaddresses(plain.get_all("to", []))]
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for index, part in enumerate(message.iter_attachments()):
            saved = os.path.join(self.folder, "mail-%04d-attachment-%d.bin" % (self.count + 1, index))
            with open(saved, "wb") as out:
                out.write(part.get_payload(decode=True) or b"")
            name = part.get_param("name")
            if isinstance(name, tuple):
                name = email.utils.collapse_rfc2231_value(name)
            if name and "=?" in name:
                name = str(make_header(decode_header(name)))
            attachments.append({"filename": part.get_filename(), "content_type_name": name, "saved": saved})
        self.write({
            "kind": "mail",
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": self.is_tls(server),
            "authenticated": bool(session.authenticated),
            "headers_ascii": all(b < 0x80 for b in header_bytes),
            "header_names": [key.lower() for key in message.keys()],
            "from": str(message["from"]),
            "to": to,
            "subject": str(message["subject"]),
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "body_charset": body.get_content_charset() if body is not None else None,
            "attachments": attachments,
        })
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", default="mailer")
    parser.add_argument("--password", default="")
    args = parser.parse_args()

    sink = Sink(args.dir, args.user, args.password)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def factory(**options):
        return lambda: SMTP(sink, hostname="sink.test", authenticator=sink.authenticate, **options)

    loop = asyncio.new_event_loop()
    servers = {
        "plain": loop.create_server(factory(), "127.0.0.1", 0),
        "starttls": loop.create_server(factory(tls_context=context, require_starttls=True), "127.0.0.1", 0),
        # TLS from the first byte: the login is offered at once.
        "ssl": loop.create_server(factory(auth_require_tls=False), "127.0.0.1", 0, ssl=context),
    }
    ports = {}
    for name, starting in servers.items():
        server = loop.run_until_complete(starting)
        ports[name] = server.sockets[0].getsockname()[1]
    ready = os.path.join(args.dir, "ready.json")
    with open(ready + ".tmp", "w", encoding="utf-8") as out:
        json.dump(ports, out)
    os.rename(ready + ".tmp", ready)
    loop.run_forever()


if __name__ == "__main__":
    main()
