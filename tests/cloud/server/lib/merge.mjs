// A three-way line merge, the way a service merges a stale save: the
// changes from base to ours and from base to theirs, line by line; where
// both sides changed the same stretch differently there is a conflict.
// Returns {text} or {conflict: true}.

// The longest common subsequence of two line lists, as index pairs.
function commonLines(a, b) {
  const n = a.length;
  const m = b.length;
  const table = Array.from({ length: n + 1 }, () => new Uint32Array(m + 1));
  for (let i = n - 1; i >= 0; i--)
    for (let j = m - 1; j >= 0; j--)
      table[i][j] = a[i] === b[j] ? table[i + 1][j + 1] + 1 : Math.max(table[i + 1][j], table[i][j + 1]);
  const pairs = [];
  let i = 0;
  let j = 0;
  while (i < n && j < m) {
    if (a[i] === b[j]) { pairs.push([i, j]); i++; j++; }
    else if (table[i + 1][j] >= table[i][j + 1]) i++;
    else j++;
  }
  return pairs;
}

// Lines with their line breaks kept, so the merge gives back bytes.
function lines(text) {
  return text.match(/[^\n]*\n|[^\n]+$/g) ?? [];
}

export function mergeThree(base, ours, theirs) {
  if (ours === theirs) return { text: ours };
  if (base === ours) return { text: theirs };
  if (base === theirs) return { text: ours };
  const o = lines(base);
  const a = lines(ours);
  const b = lines(theirs);
  const pa = commonLines(o, a);
  const pb = commonLines(o, b);
  // Base lines both sides kept unchanged anchor the merge.
  const inA = new Map(pa.map(([x, y]) => [x, y]));
  const inB = new Map(pb.map(([x, y]) => [x, y]));
  const anchors = [];
  for (let x = 0; x < o.length; x++) if (inA.has(x) && inB.has(x)) anchors.push([x, inA.get(x), inB.get(x)]);
  anchors.push([o.length, a.length, b.length]);
  const out = [];
  let [ox, ax, bx] = [0, 0, 0];
  for (const [x, y, z] of anchors) {
    const baseChunk = o.slice(ox, x).join('');
    const aChunk = a.slice(ax, y).join('');
    const bChunk = b.slice(bx, z).join('');
    if (aChunk === bChunk) out.push(aChunk);
    else if (aChunk === baseChunk) out.push(bChunk);
    else if (bChunk === baseChunk) out.push(aChunk);
    else return { conflict: true };
    if (x < o.length) out.push(o[x]);
    [ox, ax, bx] = [x + 1, y + 1, z + 1];
  }
  return { text: out.join('') };
}
