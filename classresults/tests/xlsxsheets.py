"""Prints, as JSON, each sheet of a spreadsheet file as openpyxl reads it in its
read-only mode: its name, its last row, and its rows when it has at most 100
(a sheet of a million rows is told by its size alone)."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1], read_only=True)
sheets = []
for sheet in book.worksheets:
    told = {"name": sheet.title, "lastRow": sheet.max_row}
    if sheet.max_row <= 100:
        told["rows"] = [[cell if isinstance(cell, (str, int, float)) or cell is None else str(cell) for cell in row]
                        for row in sheet.iter_rows(values_only=True)]
    sheets.append(told)
json.dump(sheets, sys.stdout, ensure_ascii=False)
