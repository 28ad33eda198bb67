#!/usr/bin/env python3
"""The live documents' CRDT beside yjs 13 in Node, on a writer's typing trace.

  bench/live/compare.py <folder with LiveCrdtBench> [--runs N] [--operations N] [--authored]

A trace of runs of typing with backspaces and jumps (260,000 operations by
default, a fixed seed) is applied one keystroke per transaction by
LiveCrdtBench and by yjs (bench/live/yjs-trace.mjs, with the packages of
tests/live/node), then the whole state is encoded and loaded into a new
document. Each phase is timed inside the process, so start-up is not
counted; memory is the heap the document holds after a full collection
(yjs) or the allocator's bytes in use (ours), per character of the final
text. Runs alternate (ours, yjs, then yjs, ours) and the ratio of each
figure is the median of the pairs' ratios (below 1: ours is smaller or
faster). Both must end with the same text and the same encoded state,
byte for byte, or the comparison stops.

--authored gives every insertion the author attribute, as the live sessions
do. yjs then walks the text from its start for every keystroke, so one run
of it takes minutes: the default runs it once.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run_json(command):
    result = subprocess.run(command, capture_output=True, text=True, check=True)
    return json.loads(result.stdout.strip().splitlines()[-1])


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith('-'):
        print(__doc__)
        return 2
    folder = args[0]
    runs = int(args[args.index('--runs') + 1]) if '--runs' in args else None
    operations = int(args[args.index('--operations') + 1]) if '--operations' in args else 260000
    authored = '--authored' in args
    runs = runs or (1 if authored else 3)
    tool = os.path.join(folder, 'LiveCrdtBench')
    if not os.path.exists(tool):
        tool = os.path.join(folder, 'bench', 'live', 'LiveCrdtBench')
    flag = ['--authored'] if authored else []
    with tempfile.TemporaryDirectory(prefix='velto-live-bench-') as work:
        trace = os.path.join(work, 'trace.txt')
        subprocess.run([tool, 'trace', trace, str(operations)], check=True)
        ours_command = [tool, 'run', trace] + flag
        yjs_command = ['node', '--expose-gc', os.path.join(HERE, 'yjs-trace.mjs'), trace] + flag
        pairs = []
        for i in range(runs):
            order = [('ours', ours_command), ('yjs', yjs_command)]
            if i % 2:
                order.reverse()
            result = {name: run_json(command) for name, command in order}
            for key in ('textDigest', 'updateDigest', 'length'):
                if result['ours'][key] != result['yjs'][key]:
                    print(f"the two documents differ ({key}): {result}")
                    return 1
            if not (result['ours']['loadedSame'] and result['yjs']['loadedSame']):
                print('a loaded state does not give the text back')
                return 1
            pairs.append(result)
    first = pairs[0]['ours']
    print(f"{first['operations']} operations (typing, backspaces, jumps){', authored' if authored else ''}: "
          f"final text {first['length']} characters, {first['structs']} structs, "
          f"encoded state {first['updateBytes']} bytes (identical on both sides); {runs} paired runs")
    rows = [('apply trace', 'applyMs', 'ms'), ('encode state', 'encodeMs', 'ms'), ('load state', 'loadMs', 'ms'),
            ('memory after the trace', 'heapApplied', 'B/char'), ('memory after loading', 'heapLoaded', 'B/char')]
    for label, key, unit in rows:
        ours = statistics.median(p['ours'][key] for p in pairs)
        theirs = statistics.median(p['yjs'][key] for p in pairs)
        ratio = statistics.median(p['ours'][key] / p['yjs'][key] for p in pairs)
        if unit == 'B/char':
            ours, theirs = ours / first['length'], theirs / first['length']
        print(f"  {label:24} ours {ours:10.2f} {unit:6}  yjs {theirs:10.2f} {unit:6}  ratio {ratio:6.3f}")
    return 0


if __name__ == '__main__':
    sys.exit(main())
