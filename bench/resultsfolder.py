"""bench/resultsfolder.py FOLDER RECORDS: a catalogue FOLDER of 20 crosswords whose
results folder holds RECORDS checks of 30 pupils on 15 computers, a second apart,
as gridplay appends them: for measuring `gridtool report`'s memory, e.g.
  /usr/bin/time -f "%M KB" build/gridtool/gridtool report FOLDER > /dev/null"""
import os, sys, datetime
n = int(sys.argv[2]); out = sys.argv[1]
os.makedirs(out + "/results", exist_ok=True)
with open(out + "/list.txt", "w", encoding="utf-8") as f:
    for c in range(20): f.write("Кроссворд %d\r\n" % c)
files = {}
start = datetime.datetime(2024, 9, 2, 8, 30)
for i in range(n):
    p = i % 30; comp = p % 15
    key = (p, comp)
    if key not in files:
        files[key] = open(out + "/results/Ученик %d@pc-%d.csv" % key, "w", encoding="utf-8")
        files[key].write("время,кроссворд,попытка,ошибок,решён,ученик,компьютер,секунд,подсказок,слова\n")
    errors = i // 30 % 4
    t = (start + datetime.timedelta(seconds=i)).strftime("%Y-%m-%dT%H:%M:%S+03:00")
    files[key].write("%s,Кроссворд %d,%d,%d,%s,Ученик %d,pc-%d,%d,0,%s\n" % (t, i // 30 % 20, i // 30 + 1, errors, "да" if errors == 0 else "нет", p, comp, 100 + i % 50, "" if errors == 0 else "1→ 2↓"))
