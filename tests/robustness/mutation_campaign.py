#!/usr/bin/env python3
"""Attacks plexafold-cli with mutated copies of every template, as a hostile sender of projects would.

Each mutation (byte damage, attribute values, duplicated elements, shapes, body-text runs, crops,
guides, hostile XML) goes through `info`, `check`, `resave` and every export (PNG, PDF, SVG, print
PDF of both sides), each under an address-space limit of 4 GiB and a 30 s timeout; the file resaved
is resaved again and must give the same text. What counts against the program:

  crash      a signal, or a sanitizer report (the sanitizer sample)
  hang       the timeout reached
  oom        "not enough memory" or std::bad_alloc within the 4 GiB limit
  exit       an exit status the command never gives (info/resave/export 0 or 1, check 0, 1 or 3), a
             refusal without a reason, info, check and resave disagreeing on whether the file
             reads, an export writing a file they refuse, or a PDF written with success that
             qpdf --check does not read cleanly
  roundtrip  a resave of what was read differing from the next resave

Usage (from the top of the repository, after a build):
  tests/robustness/mutation_campaign.py --cli build/src/cli/plexafold-cli --count 5000 \\
      [--sanitizer-cli build-asan/src/cli/plexafold-cli --sanitizer-count 300] [--jobs 8] \\
      [--seed 1] [--keep DIR]
Each finding's input is kept in DIR (default: a folder under /tmp) with a line in its log; the
counts are printed at the end, and the exit status is 1 when any is not zero.
"""
import argparse
import base64
import concurrent.futures
import os
import random
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(TOP, 'resources', 'templates')
ADDRESS_LIMIT = 4194304 * 1024  # ulimit -v 4194304
TIMEOUT = 30

HOSTILE_NUMBERS = ['0', '-0', '1', '-1', '0.5', '1e-9', '-1e-9', '46341', '65535', '65536',
                   '2147483647', '2147483648', '-2147483649', '4294967296', '1e12', '-1e12',
                   '3.4e38', '1e39', '-1e39', 'inf', '-inf', 'nan', 'NaN', '', 'abc', '1,5',
                   '0x10', '  7', '99999999999999999999', '1e308', '-5', '10000', '100000',
                   '1000000']
ELEMENT_NAMES = ['TEXT', 'IMAGE', 'SHAPE', 'GUIDE', 'PAPER', 'INSIDE', 'OUTSIDE', 'TEXT_RUN',
                 'TEXT_PARAGRAPH', 'BROCHURE', 'X']
SHAPE_KINDS = ['rectangle', 'ellipse', 'line', 'star', '']


def unpack(data):
    return zlib.decompress(data[4:])


def pack(text):
    return struct.pack('>I', len(text)) + zlib.compress(text, 9)


def hostile_number(rng):
    if rng.random() < 0.3:
        return repr(rng.uniform(-1e6, 1e6))
    return rng.choice(HOSTILE_NUMBERS)


def tags(text):
    return [m for m in re.finditer(rb'<([A-Z_]+)((?:\s+[A-Z_]+="[^"]*")*)\s*/?>', text)]


def mutate_attribute(text, rng):
    attributes = list(re.finditer(rb'([A-Z_]+)="([^"]*)"', text))
    if not attributes:
        return text
    for _ in range(rng.randint(1, 4)):
        m = rng.choice(attributes)
        value = hostile_number(rng).encode()
        if m.group(1) in (b'COLOR', b'FILL', b'STROKE') and rng.random() < 0.5:
            value = rng.choice([b'#zzzzzz', b'none', b'#12345', b'red', b''])
        if m.group(1) == b'FONT' and rng.random() < 0.5:
            value = rng.choice([b'Sans,100000,-1,5,50,0,0,0,0,0', b',,,,', b'x' * 5000])
        text = text[:m.start(2)] + value + text[m.end(2):]
        attributes = list(re.finditer(rb'([A-Z_]+)="([^"]*)"', text))
    return text


def duplicate_elements(text, rng):
    found = [m for m in tags(text) if m.group(0).endswith(b'/>')]
    if not found:
        return text
    m = rng.choice(found)
    times = rng.choice([2, 10, 500, 3000, 11000])
    return text[:m.end()] + m.group(0) * times + text[m.end():]


def face_end(text, rng):
    ends = [m.start() for m in re.finditer(rb'</(INSIDE|OUTSIDE)>', text)]
    if not ends:
        return text.rfind(b'</BROCHURE>')
    return rng.choice(ends)


def insert(text, at, piece):
    if at < 0:
        return text + piece
    return text[:at] + piece + text[at:]


def add_shapes(text, rng):
    pieces = []
    for _ in range(rng.choice([1, 5, 200, 2000])):
        pieces.append(b'<SHAPE KIND="%s" X_POS="%s" Y_POS="%s" WIDTH="%s" HEIGHT="%s" '
                      b'STROKE_WIDTH="%s" RADIUS="%s" FILL="#336699" STROKE="#000000" '
                      b'OPACITY="%s" VISIBLE="1" DASH="%s" RISING="%s"/>' % (
                          rng.choice(SHAPE_KINDS).encode(), hostile_number(rng).encode(),
                          hostile_number(rng).encode(), hostile_number(rng).encode(),
                          hostile_number(rng).encode(), hostile_number(rng).encode(),
                          hostile_number(rng).encode(), hostile_number(rng).encode(),
                          rng.choice([b'dash', b'dot', b'solid', b'x']),
                          rng.choice([b'0', b'1', b'2'])))
    return insert(text, face_end(text, rng), b''.join(pieces))


def body_text(rng):
    kind = rng.randrange(5)
    if kind == 0:  # spacing and line heights
        n = rng.choice([3, 100, 900, 3000])
        value = b'&#10;'.join([b'p'] * n)
        body = b''.join(b'<TEXT_PARAGRAPH SPACE_AFTER="%s" LINE_HEIGHT="%s" ALIGN="%s" LIST="%s" '
                        b'LIST_LEVEL="%s"/>' % (
                            rng.choice([b'10000', b'9999', b'0', b'-1', b'1e9', b'nan']),
                            rng.choice([b'1000', b'100', b'10', b'99999']),
                            rng.choice([b'justify', b'center', b'left', b'x']),
                            rng.choice([b'disc', b'decimal', b'upper-roman', b'none']),
                            rng.choice([b'1', b'9', b'100', b'-1'])) for _ in range(n))
    elif kind == 1:  # long words
        value = b'w' * rng.choice([100, 9000, 12000, 40000])
        body = b'<TEXT_RUN START="0" LENGTH="50" SIZE="%s"/>' % rng.choice([b'4000', b'200'])
    elif kind == 2:  # many runs
        n = rng.choice([10, 1000, 6000])
        value = b'abcdefgh' * max(1, n // 8)
        body = b''.join(b'<TEXT_RUN START="%d" LENGTH="%s" SIZE="%s" WEIGHT="%s" ITALIC="%s" '
                        b'COLOR="#%06x" FAMILY="%s"/>' % (
                            i, rng.choice([b'1', b'2', b'0', b'-1', b'99999999999']),
                            rng.choice([b'4000', b'12', b'0', b'5000']),
                            rng.choice([b'75', b'99', b'100']), rng.choice([b'1', b'0', b'x']),
                            rng.randrange(1 << 24), rng.choice([b'Carlito', b'x' * 300]))
                        for i in range(n))
    elif kind == 3:  # big letters, many lines
        n = rng.choice([50, 500, 5000])
        value = b'&#10;'.join([b'x'] * n)
        body = b'<TEXT_PARAGRAPH LINE_HEIGHT="1000"/>' * rng.choice([1, n]) + \
            b'<TEXT_RUN START="0" LENGTH="%d" SIZE="4000"/>' % (2 * n - 1)
    else:  # odd characters
        value = rng.choice([b'&#x2028;' * 1000, b'&#x2029;' * 1000, b'&#13;&#10;' * 500,
                            b'\xf0\x9f\x98\x80' * 2000, b'&#x200b;' * 3000])
        body = b'<TEXT_RUN START="0" LENGTH="3" SIZE="300"/>'
    frame = rng.choice([b'', b' FRAME_WIDTH="900"', b' FRAME_WIDTH="20"', b' FRAME_WIDTH="0.001"',
                        b' FRAME_WIDTH="100000"'])
    return (b'<TEXT VALUE="%s" X_POS="10" Y_POS="10" WIDTH="%s" OPACITY="1" VISIBLE="1"%s>%s'
            b'</TEXT>' % (value, hostile_number(rng).encode() if rng.random() < 0.3 else b'0',
                          frame, body))


def add_body_text(text, rng):
    return insert(text, face_end(text, rng), body_text(rng))


def mutate_crops(text, rng):
    images = list(re.finditer(rb'<IMAGE\b', text))
    if not images:
        return text
    m = rng.choice(images)
    crop = b' CROP_X="%s" CROP_Y="%s" CROP_WIDTH="%s" CROP_HEIGHT="%s"' % tuple(
        hostile_number(rng).encode() for _ in range(4))
    return text[:m.end()] + crop + text[m.end():]


def add_guides(text, rng):
    n = rng.choice([1, 100, 1001, 3000, 60000])
    guide = b'<GUIDE X="%s" Y="%s"/>' % (hostile_number(rng).encode(), hostile_number(rng).encode())
    return insert(text, face_end(text, rng), guide * n)


def hostile_xml(text, rng):
    kind = rng.randrange(7)
    if kind == 0:
        entities = (b'<!DOCTYPE BROCHURE [<!ENTITY a "aaaaaaaaaa">' +
                    b''.join(b'<!ENTITY %s "%s">' % (bytes([98 + i]), (b'&' + bytes([97 + i]) + b';') * 10)
                             for i in range(8)) + b']>')
        text = text.replace(b'<BROCHURE', entities + b'<BROCHURE', 1)
        return text.replace(b'VALUE="', b'VALUE="&i;', 1)
    if kind == 1:
        depth = rng.choice([100, 300, 100000])
        return insert(text, face_end(text, rng), b'<X>' * depth + b'</X>' * depth)
    if kind == 2:
        return insert(text, face_end(text, rng), b'<X/>' * rng.choice([1000, 400000]))
    if kind == 3:
        return insert(text, face_end(text, rng), b'<![CDATA[' + b']]' * 1000 + b']]>')
    if kind == 4:
        at = rng.randrange(len(text))
        return text[:at] + rng.choice([b'\xff\xfe', b'\x00', b'\xc3', b'&#0;', b'&bogus;']) + text[at:]
    if kind == 5:
        return text[:rng.randrange(len(text))]
    return insert(text, face_end(text, rng),
                  b'<IMAGE X_POS="0" Y_POS="0" WIDTH="%s" HEIGHT="%s" LOCKEDSCALE="%s" '
                  b'FILE="/etc/passwd">%s</IMAGE>' % (
                      hostile_number(rng).encode(), hostile_number(rng).encode(),
                      rng.choice([b'0', b'1']),
                      base64.b64encode(rng.choice([b'\x89PNG\r\n\x1a\n' + b'\0' * 30, b'garbage']))))


def damage_bytes(data, rng):
    data = bytearray(data)
    kind = rng.randrange(4)
    if kind == 0:
        for _ in range(rng.randint(1, 20)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    elif kind == 1:
        data = data[:rng.randrange(len(data))]
    elif kind == 2:
        at = rng.randrange(len(data))
        data[at:at] = os.urandom(rng.randint(1, 64))
    else:
        data[0:4] = struct.pack('>I', rng.choice([0, 1, 0xffffffff, 0x7fffffff, len(data)]))
    return bytes(data)


TEXT_MUTATIONS = [('attributes', mutate_attribute), ('duplicates', duplicate_elements),
                  ('shapes', add_shapes), ('body-text', add_body_text), ('crops', mutate_crops),
                  ('guides', add_guides), ('hostile-xml', hostile_xml)]


def make_mutation(index, seed, templates):
    rng = random.Random(seed * 1000003 + index)
    name = rng.choice(sorted(templates))
    original = templates[name]
    if rng.random() < 0.15:
        return name, 'bytes', damage_bytes(original, rng)
    kind, mutate = rng.choice(TEXT_MUTATIONS)
    text = unpack(original)
    for _ in range(rng.choice([1, 1, 2])):
        text = mutate(text, rng)
    return name, kind, pack(text)


def limit_resources(address_limit):
    def apply():
        os.setsid()
        if address_limit:
            resource.setrlimit(resource.RLIMIT_AS, (address_limit, address_limit))
    return apply


def run(cli, arguments, address_limit, timeout):
    # The leaks the test suite knows of in Qt and the libraries below it are not the program's.
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    env.setdefault('LSAN_OPTIONS', 'suppressions=%s:print_suppressions=0'
                   % os.path.join(TOP, 'tools', 'lsan.supp'))
    env.setdefault('UBSAN_OPTIONS', 'print_stacktrace=1')
    process = subprocess.Popen([cli] + arguments, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=env,
                               preexec_fn=limit_resources(address_limit))
    try:
        _, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return 'hang', ''
    return process.returncode, err.decode('utf-8', 'replace')


def xml_of(cli, path):
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    result = subprocess.run([cli, 'xml', path], capture_output=True, env=env, timeout=TIMEOUT)
    return result.stdout if result.returncode == 0 else None


def classify(rc, err):
    if rc == 'hang':
        return 'hang'
    if 'AddressSanitizer' in err or 'runtime error:' in err or 'LeakSanitizer' in err:
        return 'crash'
    if 'not enough memory' in err or 'bad_alloc' in err:
        return 'oom'
    if rc < 0 or rc >= 128:
        return 'crash'
    return None


def attack(cli, path, work, address_limit, timeout):
    """The findings of one mutated file: a list of (kind, command, detail)."""
    findings = []
    outcomes = {}
    commands = [('info', ['info', path]), ('check', ['check', path]),
                ('resave', ['resave', path, os.path.join(work, 'a.brc')]),
                ('png', ['export', path, os.path.join(work, 'o.png')]),
                ('pdf', ['export', path, os.path.join(work, 'o.pdf')]),
                ('svg', ['export', path, os.path.join(work, 'o.svg')]),
                ('print', ['export', path, os.path.join(work, 'p.pdf'), '--side', 'both'])]
    for label, arguments in commands:
        rc, err = run(cli, arguments, address_limit, timeout)
        bad = classify(rc, err)
        if bad:
            findings.append((bad, label, err.strip().splitlines()[-1:] if err else ''))
            continue
        allowed = (0, 1, 3) if label == 'check' else (0, 1)
        if rc not in allowed:
            findings.append(('exit', label, 'exit status %s: %s' % (rc, err.strip()[-200:])))
        outcomes[label] = rc
        if rc == 1 and not err.strip():
            findings.append(('exit', label, 'refused without a reason'))
        if rc == 0 and label in ('pdf', 'print'):
            pdf = arguments[2]
            check = subprocess.run(['qpdf', '--check', pdf], capture_output=True)
            if check.returncode != 0:
                findings.append(('exit', label, 'qpdf --check: ' +
                                 check.stdout.decode(errors='replace').strip()[-200:]))
    # The readers agree; an export may still refuse a document it cannot draw, with its reason
    # (a paper of no size).
    readers = ('info', 'check', 'resave')
    read = {label for label, rc in outcomes.items()
            if (rc == 0 or (label == 'check' and rc == 3)) and label in readers}
    refused = {label for label, rc in outcomes.items() if rc == 1 and label in readers}
    if read and refused:
        findings.append(('exit', ','.join(sorted(refused)),
                         'refused while %s read it' % ','.join(sorted(read))))
    written = {label for label, rc in outcomes.items() if rc == 0 and label not in readers}
    if refused and not read and written:
        findings.append(('exit', ','.join(sorted(written)),
                         'written while %s refused it' % ','.join(sorted(refused))))
    if outcomes.get('resave') == 0:
        first = os.path.join(work, 'a.brc')
        second = os.path.join(work, 'b.brc')
        rc, err = run(cli, ['resave', first, second], address_limit, timeout)
        bad = classify(rc, err)
        if bad or rc != 0:
            findings.append((bad or 'roundtrip', 'resave again', 'exit status %s' % rc))
        elif xml_of(cli, first) != xml_of(cli, second):
            findings.append(('roundtrip', 'resave again', 'the second resave differs'))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--cli', required=True)
    parser.add_argument('--count', type=int, default=5000)
    parser.add_argument('--sanitizer-cli')
    parser.add_argument('--sanitizer-count', type=int, default=300)
    parser.add_argument('--jobs', type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--keep')
    options = parser.parse_args()

    templates = {}
    for name in os.listdir(TEMPLATES):
        if name.endswith('.brc'):
            with open(os.path.join(TEMPLATES, name), 'rb') as f:
                templates[name] = f.read()
    keep = options.keep or tempfile.mkdtemp(prefix='plexafold-campaign-')
    os.makedirs(keep, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix='plexafold-campaign-work-')
    counts = {kind: 0 for kind in ('crash', 'hang', 'oom', 'exit', 'roundtrip')}
    runs = {'mutations': 0, 'commands': 0}
    log = open(os.path.join(keep, 'findings.log'), 'a')

    def one(job):
        index, cli, sanitizer = job
        name, kind, data = make_mutation(index, options.seed, templates)
        work = os.path.join(scratch, str(index))
        os.makedirs(work, exist_ok=True)
        path = os.path.join(work, 'in.brc')
        with open(path, 'wb') as f:
            f.write(data)
        # The sanitizers reserve terabytes of address space: their runs have no address limit and
        # twice the time.
        findings = attack(cli, path, work, 0 if sanitizer else ADDRESS_LIMIT,
                          2 * TIMEOUT if sanitizer else TIMEOUT)
        if findings:
            kept = os.path.join(keep, '%s%05d-%s-%s' % ('asan-' if sanitizer else '', index,
                                                        kind, name))
            shutil.copy(path, kept)
        shutil.rmtree(work, ignore_errors=True)
        return index, name, kind, sanitizer, findings

    jobs = [(i, options.cli, False) for i in range(options.count)]
    if options.sanitizer_cli:
        jobs += [(options.count + i, options.sanitizer_cli, True)
                 for i in range(options.sanitizer_count)]
    done = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for index, name, kind, sanitizer, findings in pool.map(one, jobs):
            done += 1
            runs['mutations'] += 1
            runs['commands'] += 7
            for bad, command, detail in findings:
                counts[bad] += 1
                line = '%s%05d %s %s: %s in %s: %s' % ('asan ' if sanitizer else '', index, name,
                                                        kind, bad, command, detail)
                log.write(line + '\n')
                log.flush()
                print(line, flush=True)
            if done % 250 == 0:
                print('... %d of %d mutations' % (done, len(jobs)), flush=True)
    shutil.rmtree(scratch, ignore_errors=True)
    print('mutations: %d (%d under the sanitizers), commands: %d' % (
        runs['mutations'], options.sanitizer_count if options.sanitizer_cli else 0,
        runs['commands']))
    print('crashes: %(crash)d, hangs: %(hang)d, out of memory: %(oom)d, wrong exits: %(exit)d, '
          'round-trip changes: %(roundtrip)d' % counts)
    print('findings kept in', keep)
    return 1 if any(counts.values()) else 0


if __name__ == '__main__':
    sys.exit(main())
