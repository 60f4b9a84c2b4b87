# Reads a vCard or vCalendar file with python3-vobject and prints its properties as JSON (structured
# values as their component lists), so that tests check the files with a real parser.
import sys, vobject, json
data = open(sys.argv[1], encoding='utf-8', newline='').read()
obj = vobject.readOne(data)
out = {}
def walk(o, prefix=''):
    for ch in o.getChildren():
        if isinstance(ch, vobject.base.Component):
            walk(ch, prefix + ch.name + '.')
            continue
        v = ch.value
        if isinstance(v, vobject.vcard.Name):
            v = [v.family, v.given, v.additional, v.prefix, v.suffix]
        elif isinstance(v, vobject.vcard.Address):
            v = [v.box, v.extended, v.street, v.city, v.region, v.code, v.country]
        elif isinstance(v, list):
            v = ','.join(v)
        elif not isinstance(v, str):
            v = str(v)
        out.setdefault(prefix + ch.name, []).append(v)
walk(obj)
print(json.dumps(out))
