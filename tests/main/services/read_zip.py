#!/usr/bin/env python3
"""Prints what Python's own zip reader sees in an archive, as one JSON object."""
import json
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as archive:
    entries = []
    for info in archive.infolist():
        entries.append({
            "name": info.filename,
            "method": info.compress_type,
            "dateTime": list(info.date_time),
            "mode": oct(info.external_attr >> 16),
            "createSystem": info.create_system,
            # Bits 1 and 2 of the flags give the deflate level: 0 is normal.
            "levelBits": (info.flag_bits >> 1) & 3,
            "extra": info.extra.hex(),
            "content": archive.read(info).decode("utf-8"),
        })
    print(json.dumps({"entries": entries, "firstBadEntry": archive.testzip()}))
