"""Prints what a spreadsheet file holds, as openpyxl reads it, as JSON: each
sheet's name, frozen cell, column widths and rows, a date as {"date": ISO}."""
import datetime
import json
import sys

import openpyxl


def value(cell):
    if isinstance(cell, datetime.datetime):
        return {"date": cell.isoformat()}
    return cell


book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    widths = {key: dimension.width for key, dimension in sheet.column_dimensions.items() if dimension.width}
    rows = [[value(cell) for cell in row] for row in sheet.iter_rows(values_only=True)]
    sheets.append({"name": sheet.title, "frozen": sheet.freeze_panes, "widths": widths, "rows": rows})
json.dump(sheets, sys.stdout, ensure_ascii=False)
