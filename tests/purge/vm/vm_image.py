#!/usr/bin/env python3
"""The test VM's disk images: made with a known pattern, checked afterwards.

    vm_image.py make IMAGE MIB
    vm_image.py check IMAGE [--first LBA] [--count N] [--expect STATE]

Each 512-byte block of an image made here is one text line that names the
image (its file name without .img) and the block's own number:

    BLANQUET-VM BLQVM-NVME-ERASE lba=0000000000000007 ####...#\\n

so a block that was moved, copied from another image or written over is told
apart from one left as it was.

`check` reads the blocks FIRST to FIRST+COUNT-1 (default: all of them) and
prints one word: "untouched" when every block holds its pattern, "zeroed"
when every byte is zero, else "other" with the number of blocks of each kind
and the first block that is neither. With --expect it exits 1 (after what it
printed) unless the word is STATE. A range past the end of the image is an
error (exit 2).
"""
import argparse
import os
import sys

BLOCK = 512


def pattern_block(name, lba):
    head = f"BLANQUET-VM {name} lba={lba:016x} ".encode()
    return head + b"#" * (BLOCK - len(head) - 1) + b"\n"


def image_name(path):
    base = os.path.basename(path)
    return base[:-4] if base.endswith(".img") else base


def make(path, mib):
    name = image_name(path)
    blocks = mib * 1024 * 1024 // BLOCK
    with open(path, "wb") as out:
        for first in range(0, blocks, 2048):
            out.write(b"".join(pattern_block(name, lba)
                               for lba in range(first, min(first + 2048, blocks))))


def check(path, first, count):
    """Returns (word, detail)."""
    name = image_name(path)
    size = os.path.getsize(path)
    if size % BLOCK:
        raise ValueError(f"{path}: {size} bytes is no whole number of blocks")
    total = size // BLOCK
    if count is None:
        count = total - first
    if first < 0 or count <= 0 or first + count > total:
        raise ValueError(f"{path}: blocks {first}+{count} are not within its {total} blocks")
    zero = bytes(BLOCK)
    untouched = zeroed = other = 0
    first_other = None
    with open(path, "rb") as image:
        image.seek(first * BLOCK)
        for lba in range(first, first + count):
            block = image.read(BLOCK)
            if block == pattern_block(name, lba):
                untouched += 1
            elif block == zero:
                zeroed += 1
            else:
                other += 1
                if first_other is None:
                    first_other = lba
    if untouched == count:
        return "untouched", ""
    if zeroed == count:
        return "zeroed", ""
    detail = f"{untouched} untouched, {zeroed} zeroed, {other} other blocks"
    if first_other is not None:
        detail += f"; the first other is block {first_other}"
    return "other", detail


def main():
    parser = argparse.ArgumentParser(description="Makes and checks the test VM's disk images.")
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("make")
    p.add_argument("image")
    p.add_argument("mib", type=int)
    p = sub.add_parser("check")
    p.add_argument("image")
    p.add_argument("--first", type=int, default=0)
    p.add_argument("--count", type=int)
    p.add_argument("--expect", choices=["untouched", "zeroed", "other"])
    args = parser.parse_args()

    if args.command == "make":
        if args.mib <= 0:
            parser.error("MIB must be positive")
        make(args.image, args.mib)
        return 0
    try:
        word, detail = check(args.image, args.first, args.count)
    except (OSError, ValueError) as error:
        print(f"vm_image.py: {error}", file=sys.stderr)
        return 2
    print(f"{word}: {detail}" if detail else word)
    return 1 if args.expect and word != args.expect else 0


if __name__ == "__main__":
    sys.exit(main())
