#!/usr/bin/env python3
"""Both CSV files of a plan full of awkward texts, opened in LibreOffice Calc.

The files are made by lumaro-plan exactly as the app saves them and opened
headless twice: once reading as much as Calc can (special numbers such as
dates and currency detected, formulas evaluated), once as plainly as it can.
Calc writes what each cell became as flat OpenDocument XML, which is read
back here cell by cell and held to the CSV text read by Python's own reader:

- no cell holds a formula, in either reading;
- Value, Rank and Score last week are numbers with exactly the value written;
- every other cell is the text written, guard quote included: a text a
  spreadsheet would take for a formula stays text behind its single quote
  (a line break written as CR LF is the cell's line break);
- the only cells Calc may turn into values are the dates (the same day) and,
  when it detects special numbers, an amount in words ("$1,234,567"), which
  must then be the amount the words say.

Usage: spreadsheet_test.py LUMARO_PLAN PLAN.json
"""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TABLE = '{urn:oasis:names:tc:opendocument:xmlns:table:1.0}'
OFFICE = '{urn:oasis:names:tc:opendocument:xmlns:office:1.0}'
TEXT = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'

NUMBER_COLUMNS = {'Value', 'Rank', 'Score last week'}
DATE_COLUMNS = {'Date', 'Start date', 'End date'}
WORDS_COLUMNS = {'In words'}

# UTF-8 (76), comma, double quote, from line 1; then: quoted fields as text,
# detect special numbers, ..., evaluate formulas.
READINGS = {
    'everything detected, formulas evaluated': 'CSV:44,34,76,1,,0,false,true,false,false,false,-1,true',
    'plain': 'CSV:44,34,76,1,,0,false,false,false,false,false,-1,false',
}

failures = []


def fail(message):
    failures.append(message)


def paragraph_text(element):
    out = [element.text or '']
    for child in element:
        if child.tag == TEXT + 's':
            out.append(' ' * int(child.get(TEXT + 'c', '1')))
        elif child.tag == TEXT + 'tab':
            out.append('\t')
        elif child.tag == TEXT + 'line-break':
            out.append('\n')
        else:
            out.append(paragraph_text(child))
        out.append(child.tail or '')
    return ''.join(out)


def sheet_rows(path):
    """Each row as a list of cells: (type, value, formula, text)."""
    rows = []
    for row in ET.parse(path).iter(TABLE + 'table-row'):
        cells = []
        for cell in row:
            if cell.tag not in (TABLE + 'table-cell', TABLE + 'covered-table-cell'):
                continue
            repeat = int(cell.get(TABLE + 'number-columns-repeated', '1'))
            shown = '\n'.join(paragraph_text(p) for p in cell.findall(TEXT + 'p'))
            value = cell.get(OFFICE + 'value') or cell.get(OFFICE + 'date-value')
            entry = (cell.get(OFFICE + 'value-type'), value, cell.get(TABLE + 'formula'), shown)
            cells.extend([entry] * min(repeat, 64))
        while cells and cells[-1][0] is None and cells[-1][3] == '':
            cells.pop()
        repeat_rows = int(row.get(TABLE + 'number-rows-repeated', '1'))
        if cells:
            rows.extend([cells] * repeat_rows)
    return rows


def amount_in_words(text):
    """The number an amount in words names: "$1,234,567" is 1234567."""
    digits = re.sub(r'[^0-9.\-]', '', text)
    return float(digits) if re.fullmatch(r'-?[0-9]+(\.[0-9]+)?', digits) else None


def check_file(name, csv_path, fods_path, reading):
    with open(csv_path, encoding='utf-8', newline='') as f:
        written = list(csv.reader(io.StringIO(f.read().lstrip('\ufeff'), newline='')))
    sheet = sheet_rows(fods_path)
    header = written[0]
    if len(sheet) != len(written):
        fail(f'{name} ({reading}): {len(sheet)} rows in the sheet, {len(written)} written')
    for r, (row, cells) in enumerate(zip(written, sheet)):
        cells = cells + [(None, None, None, '')] * (len(row) - len(cells))
        if len(cells) != len(row):
            fail(f'{name} ({reading}) row {r + 1}: {len(cells)} cells, {len(row)} written')
        for column, meant, (kind, value, formula, shown) in zip(header, row, cells):
            where = f'{name} ({reading}) row {r + 1}, {column}'
            if formula is not None:
                fail(f'{where}: a formula {formula!r} from {meant!r}')
                continue
            if meant == '':
                if kind is not None or shown != '':
                    fail(f'{where}: {shown!r} where nothing was written')
                continue
            if r > 0 and column in NUMBER_COLUMNS:
                if kind != 'float' or float(value) != float(meant):
                    fail(f'{where}: {kind} {value!r} ({shown!r}), meant the number {meant}')
                continue
            # A cell's line breaks are LF in a spreadsheet, however they were written.
            if kind == 'string' and shown == meant.replace('\r\n', '\n'):
                continue
            if r > 0 and column in DATE_COLUMNS and kind == 'date' and value == meant:
                continue
            if r > 0 and column in WORDS_COLUMNS and kind in ('float', 'currency') \
                    and amount_in_words(meant) is not None and float(value) == amount_in_words(meant):
                continue
            fail(f'{where}: {kind} {value!r} shown as {shown!r}, meant the text {meant!r}')


def check_notes_carried(plan_path, csv_path):
    """The Note column holds every note of the plan, guarded where it must be."""
    with open(plan_path, encoding='utf-8') as f:
        plan = json.load(f)
    with open(csv_path, encoding='utf-8', newline='') as f:
        notes = [row[-1] for row in csv.reader(io.StringIO(f.read().lstrip('\ufeff'), newline=''))][1:]
    for check_in in plan['checkIns']:
        note = check_in.get('note', '')
        guarded = "'" + note if note[:1] in ('=', '+', '-', '@', '\t', '\r') else note
        if guarded not in notes:
            fail(f'the note {note!r} is not in the Note column as {guarded!r}')


def main():
    tool, plan = sys.argv[1], sys.argv[2]
    soffice = shutil.which('soffice')
    if soffice is None:
        print('soffice is missing: run scripts/install-deps.sh', file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as work:
        files = {
            'lumaro-check-ins.csv': ['csv', 'checkins', plan],
            'lumaro-goals.csv': ['csv', 'goals', plan, '--today', '2026-12-16'],
        }
        for name, args in files.items():
            with open(os.path.join(work, name), 'wb') as out:
                subprocess.run([tool, *args], stdout=out, check=True)
        check_notes_carried(plan, os.path.join(work, 'lumaro-check-ins.csv'))
        for reading, options in READINGS.items():
            out_dir = os.path.join(work, re.sub(r'\W+', '-', reading))
            subprocess.run(
                [soffice, f'-env:UserInstallation=file://{work}/profile', '--headless', f'--infilter={options}',
                 '--convert-to', 'fods', '--outdir', out_dir, *(os.path.join(work, n) for n in files)],
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
            for name in files:
                fods = os.path.join(out_dir, name.replace('.csv', '.fods'))
                if not os.path.exists(fods):
                    fail(f'{name} ({reading}): Calc wrote nothing')
                    continue
                check_file(name, os.path.join(work, name), fods, reading)
    for message in failures:
        print('FAIL', message)
    print('every cell as meant' if not failures else f'{len(failures)} cells not as meant')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
