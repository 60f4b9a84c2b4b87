# Reads a vCard 2.1 or vCalendar 1.0 file by those versions' own rules and prints its properties as JSON in
# the form dump.py gives: lines folded before white space or after a quoted-printable "=", values decoded
# by their ENCODING and CHARSET, and a backslash taken as an escape only before ";" (the one character
# these versions escape), so that a writer escaping anything else shows its backslashes here.
import sys, json, quopri

STRUCTURED = {'N', 'ADR'}

def logical_lines(data):
    raw = data.split(b'\r\n')
    lines = []
    for line in raw:
        if lines and line[:1] in (b' ', b'\t'):
            lines[-1] += line
        elif lines and lines[-1].endswith(b'=') and b'QUOTED-PRINTABLE' in lines[-1].split(b':', 1)[0].upper():
            lines[-1] = lines[-1][:-1] + line
        elif line:
            lines.append(line)
    return lines

def split_escaped(value):
    parts, current, i = [], '', 0
    while i < len(value):
        if value[i] == '\\' and value[i + 1:i + 2] == ';':
            current += ';'
            i += 2
        elif value[i] == ';':
            parts.append(current)
            current = ''
            i += 1
        else:
            current += value[i]
            i += 1
    parts.append(current)
    return parts

def main():
    data = open(sys.argv[1], 'rb').read()
    out, prefix = {}, []
    for line in logical_lines(data):
        head, _, value = line.partition(b':')
        fields = head.decode('ascii').split(';')
        name = fields[0].upper()
        params = [p.upper() for p in fields[1:]]
        if name == 'BEGIN':
            if prefix or value.decode('ascii').upper() not in ('VCARD', 'VCALENDAR'):
                prefix.append(value.decode('ascii').upper())
            continue
        if name == 'END':
            if prefix:
                prefix.pop()
            continue
        if 'ENCODING=QUOTED-PRINTABLE' in params or 'QUOTED-PRINTABLE' in params:
            value = quopri.decodestring(value)
        charset = next((p.split('=', 1)[1] for p in params if p.startswith('CHARSET=')), 'ISO-8859-1')
        text = value.decode(charset)
        parts = split_escaped(text)
        key = '.'.join(prefix + [name])
        out.setdefault(key, []).append(parts if name in STRUCTURED else ';'.join(parts))
    print(json.dumps(out))

main()
