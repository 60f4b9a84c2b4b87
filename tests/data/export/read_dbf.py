"""Reads a dBASE table with dbfread and prints it as JSON: the language driver, the code page file's
encoding (when there is one), the header's date, the field names and the records. A number written with a
comma before its decimals, which dbfread would forgive, fails the reading: dBASE numbers take a point."""
import json
import os
import sys

from dbfread import DBF, FieldParser


class StrictNumbers(FieldParser):
    def parseN(self, field, data):
        if b"," in data:
            raise ValueError("the number field %s holds %r" % (field.name, data.strip()))
        return FieldParser.parseN(self, field, data)


path = sys.argv[1]
cpg = os.path.splitext(path)[0] + ".cpg"
encoding = None
if os.path.exists(cpg):
    with open(cpg, encoding="ascii") as f:
        encoding = f.read().strip()
table = DBF(path, encoding=encoding, char_decode_errors="strict", parserclass=StrictNumbers)
print(json.dumps({
    "language_driver": table.header.language_driver,
    "cpg": encoding,
    "date": table.date.isoformat() if table.date else None,
    "fields": table.field_names,
    "rows": [list(r.values()) for r in table],
}))
