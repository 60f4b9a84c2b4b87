"""Reads an exported file with Python's own readers and prints its rows as JSON: csv, tsv, xlsx, xmlss;
or the column widths of a spreadsheet: xlsx-columns (characters), xmlss-columns (points)."""
import csv
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

kind, path = sys.argv[1], sys.argv[2]
rows = []
if kind in ("csv", "tsv"):
    csv.field_size_limit(sys.maxsize)
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter="," if kind == "csv" else "\t"))
elif kind == "xlsx":
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(path) as z:
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns):
                shared.append("".join(t.text or "" for t in si.iter("{%s}t" % ns["m"])))
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
        for row in sheet.find("m:sheetData", ns).findall("m:row", ns):
            r = int(row.get("r")) - 1
            while len(rows) <= r:
                rows.append([])
            for c in row.findall("m:c", ns):
                col = 0
                for ch in re.match(r"[A-Z]+", c.get("r")).group(0):
                    col = col * 26 + ord(ch) - 64
                v = c.find("m:v", ns)
                value = None
                if c.get("t") == "s":
                    value = shared[int(v.text)]
                elif c.get("t") == "inlineStr":
                    value = "".join(t.text or "" for t in c.iter("{%s}t" % ns["m"]))
                elif v is not None:
                    value = float(v.text)
                while len(rows[r]) < col:
                    rows[r].append(None)
                rows[r][col - 1] = value
elif kind == "xmlss":
    ss = "{urn:schemas-microsoft-com:office:spreadsheet}"
    for row in ET.parse(path).getroot().iter(ss + "Row"):
        out = []
        for cell in row.findall(ss + "Cell"):
            data = cell.find(ss + "Data")
            if data is None:
                out.append(None)
            elif data.get(ss + "Type") == "Number":
                out.append(float(data.text))
            else:
                out.append(data.text or "")
        rows.append(out)
elif kind == "xmlss-columns":
    ss = "{urn:schemas-microsoft-com:office:spreadsheet}"
    table = ET.parse(path).getroot().find(ss + "Worksheet").find(ss + "Table")
    rows = [float(c.get(ss + "Width")) for c in table.findall(ss + "Column")]
elif kind == "xlsx-columns":
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(path) as z:
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
        for col in sheet.find("m:cols", ns).findall("m:col", ns):
            rows += [float(col.get("width"))] * (int(col.get("max")) - int(col.get("min")) + 1)
print(json.dumps(rows))
