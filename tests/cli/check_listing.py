#!/usr/bin/env python3
"""Checks blanquet-erase --list --json against the README's description and
against the text listing of the same machine.

    check_listing.py JSON_FILE TEXT_FILE VERSION

The document must be UTF-8 JSON with every member of the README's
description, each of its type; a device is refused exactly when its use is
not "free", and then says why. The text listing (--list) must show the same
disks and partitions with the same marks. Prints what differs and exits 1
when anything does.
"""
import json
import re
import sys

USES = {"free": "", "held": "[in use: refused]", "swap": "[swap: refused]",
        "mounted": "[mounted: refused]", "system": "[system: refused]"}
VOLUME = {"path": str, "size_bytes": int, "file_system": (str, type(None)),
          "mount_points": list, "use": str, "refused": bool, "refusal": (str, type(None))}
DEVICE = dict(VOLUME, model=(str, type(None)), serial=(str, type(None)), partitions=list)

problems = []


def check_volume(volume, members, where):
    for key, kind in members.items():
        if key not in volume:
            problems.append(f"{where}: no {key}")
        elif not isinstance(volume[key], kind) or (kind is int and isinstance(volume[key], bool)):
            problems.append(f"{where}.{key}: {volume[key]!r} is not {kind}")
    if problems:
        return
    if volume["use"] not in USES:
        problems.append(f"{where}.use: {volume['use']!r}")
    elif volume["refused"] != (volume["use"] != "free") or \
            volume["refused"] != (volume["refusal"] is not None):
        problems.append(f"{where}: use {volume['use']}, refused {volume['refused']}, "
                        f"refusal {volume['refusal']!r}")
    if not all(isinstance(m, str) for m in volume["mount_points"]):
        problems.append(f"{where}.mount_points: {volume['mount_points']!r}")


def marked(line, use):
    """Whether the text listing's line carries the mark of `use`, and no other."""
    return line.endswith(USES[use]) if USES[use] else "refused" not in line


def main():
    document = json.load(open(sys.argv[1], encoding="utf-8"))
    text = open(sys.argv[2], encoding="utf-8").read().splitlines()
    version = sys.argv[3]
    for key, value in (("program", "blanquet-erase"), ("version", version)):
        if document.get(key) != value:
            problems.append(f"{key}: {document.get(key)!r}, not {value!r}")
    if not isinstance(document.get("host"), str) or not isinstance(document.get("devices"), list):
        problems.append("no host or no devices")
        return
    for i, device in enumerate(document["devices"]):
        check_volume(device, DEVICE, f"devices.{i}")
        if problems:
            return
        # The text shows a disk as its name line, "  Drive Information",
        # then "  Drive:    /dev/sda".
        row = f"  Drive:    {device['path']}"
        if row not in text:
            problems.append(f"{device['path']} is not in the text listing")
        elif not marked(text[text.index(row) - 2], device["use"]):
            problems.append(f"{device['path']}: use {device['use']}, the text: "
                            f"{text[text.index(row) - 2]!r}")
        for j, partition in enumerate(device["partitions"]):
            check_volume(partition, VOLUME, f"devices.{i}.partitions.{j}")
            if problems:
                return
            lines = [line for line in text if line.startswith(partition["path"] + " (")]
            if len(lines) != 1 or not marked(lines[0], partition["use"]):
                problems.append(f"{partition['path']}: use {partition['use']}, the text: {lines!r}")


if __name__ == "__main__":
    main()
    for problem in problems:
        print(f"FAIL: --list --json: {problem}")
    sys.exit(1 if problems else 0)
