#!/usr/bin/env python3
"""Checks an erase or purge report of blanquet-erase.

    check_report.py REPORT [PATH=VALUE ...]

The report must be UTF-8 JSON with every field of the README's description,
each of its type; then each PATH (dotted, list items by number, "#" for a
list's length) must hold VALUE, compared as text ("null" for none, "true"
and "false" for the truth values). A VALUE that starts with "~" is a
regular expression the whole text must match. Prints what differs and exits
1 when anything does.
"""
import json
import re
import sys

ISO_UTC = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ"
INT, STR, NUL = int, str, type(None)

SCHEMA = {
    "program": STR, "version": STR, "host": STR,
    "device": {"path": STR, "model": (STR, NUL), "serial": (STR, NUL), "size_bytes": (INT, NUL)},
    "method": {"number": INT, "label": STR},
    "technique": {"kind": STR}, "level": STR,
    "erase_bytes": (INT, NUL),
    "passes": [{"pass": INT, "pattern": STR, "bytes_written": INT}],
    "started": STR, "ended": STR, "outcome": STR, "refusal": (STR, NUL),
    "failure": (NUL, {"operation": STR, "pass": INT, "offset": INT, "bytes": INT,
                      "system_error": (NUL, {"code": INT, "text": STR})}),
    "verification": {"requested": bool, "result": STR, "bytes_read": INT,
                     "mismatched_bytes": INT, "first_mismatch_offset": (INT, NUL)},
}

# A firmware purge's report (technique.kind "firmware purge").
VERDICT = {"blocks_checked": (INT, NUL), "blank_before": (INT, NUL), "unchanged": (INT, NUL),
           "unexpected": (INT, NUL), "first_unchanged_offset": (INT, NUL),
           "first_unexpected_offset": (INT, NUL)}
CAPABILITIES = {
    "interface": STR, "asked": bool, "not_asked_reason": (STR, NUL), "offers": [STR],
    "notes": [STR], "nvme": (NUL, dict), "ata": (NUL, dict),
    "scsi": (NUL, {"sanitize_overwrite": (bool, NUL), "sanitize_block_erase": (bool, NUL),
                   "sanitize_crypto_erase": (bool, NUL)}),
}
PURGE_SCHEMA = {
    "program": STR, "version": STR, "host": STR, "device": SCHEMA["device"],
    "technique": {"kind": STR, "action": (STR, NUL), "title": (STR, NUL), "chosen": STR,
                  "command": (STR, NUL)},
    "level": STR, "capabilities": CAPABILITIES, "reaches": [STR],
    "started": STR, "ended": STR, "outcome": STR, "refusal": (STR, NUL), "failure": (STR, NUL),
    "purge": (NUL, {"command": STR, "command_sent": bool, "status_codes": [STR], "notes": [STR],
                    "durations_ms": {"sample_before": INT, "command": INT, "sample_after": INT,
                                     "verify": INT},
                    "sample": {"seed": INT, "block_size": INT, "blocks": INT, "bytes": INT,
                               "expected_after": STR, "result": STR, **VERDICT}}),
    "verification": {"requested": bool, "result": STR, **VERDICT},
}


def conforms(value, schema, where, problems):
    if isinstance(schema, tuple):
        # One of several shapes: the first that fits without problems.
        for choice in schema:
            if conforms(value, choice, where, []):
                return True
        problems.append(f"{where}: {value!r} is none of the expected kinds")
        return False
    if isinstance(schema, dict):
        if not isinstance(value, dict):
            problems.append(f"{where}: not an object")
            return False
        ok = set(value) == set(schema)
        if not ok:
            problems.append(f"{where}: fields {sorted(value)} instead of {sorted(schema)}")
        for key, sub in schema.items():
            if key in value:
                ok = conforms(value[key], sub, f"{where}.{key}", problems) and ok
        return ok
    if isinstance(schema, list):
        if not isinstance(value, list):
            problems.append(f"{where}: not a list")
            return False
        return all([conforms(item, schema[0], f"{where}[{i}]", problems) for i, item in enumerate(value)])
    # bool is an int in Python: keep them apart.
    if not isinstance(value, schema) or (schema is INT and isinstance(value, bool)):
        problems.append(f"{where}: {value!r} is no {schema.__name__}")
        return False
    return True


def lookup(report, path):
    value = report
    for part in path.split("."):
        if part == "#":
            value = len(value)
        elif isinstance(value, list):
            value = value[int(part)]
        else:
            value = value[part]
    return value


def text(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "true" if value else "false"
    return str(value)


def main():
    path, expectations = sys.argv[1], sys.argv[2:]
    problems = []
    try:
        with open(path, encoding="utf-8", errors="strict") as f:
            report = json.load(f, parse_constant=lambda c: problems.append(f"constant {c}"))
    except (OSError, ValueError) as e:
        print(f"{path}: not a UTF-8 JSON file: {e}")
        return 1
    purge = isinstance(report, dict) and \
        (report.get("technique") or {}).get("kind") == "firmware purge"
    conforms(report, PURGE_SCHEMA if purge else SCHEMA, "report", problems)
    for field in ("started", "ended"):
        if not re.fullmatch(ISO_UTC, str(report.get(field))):
            problems.append(f"{field}: {report.get(field)!r} is no UTC time")
    for expectation in expectations:
        key, _, want = expectation.partition("=")
        try:
            got = text(lookup(report, key))
        except (KeyError, IndexError, ValueError, TypeError):
            problems.append(f"{key}: not in the report")
            continue
        matches = re.fullmatch(want[1:], got, re.S) if want.startswith("~") else got == want
        if not matches:
            problems.append(f"{key}: {got!r}, not {want!r}")
    for problem in problems:
        print(f"{path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
