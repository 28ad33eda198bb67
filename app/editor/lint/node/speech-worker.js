// The editor's parts-of-speech tagger. Reads one JSON request per line on
// stdin ({"id", "paragraphs": [text, ...]}) and answers one JSON line per
// request on stdout: {"id", "words": [[[start, length, class], ...], ...]},
// one list per paragraph, positions in UTF-16 units of that paragraph and
// class one of "nouns", "verbs", "adjectives", "adverbs", "conjunctions"
// (words of any other class are left out). It stays alive between requests,
// so the lexicon is loaded once.
'use strict';

const readline = require('readline');
const nlp = require('compromise');

// The most text one request may carry; the editor tags no longer document.
const MAX_REQUEST_UNITS = 150000;

// Pronouns, determiners, prepositions and numbers carry noun or adjective
// tags too in compromise; they are none of the five classes.
const OTHER = ['Pronoun', 'Determiner', 'Preposition', 'Value'];

function wordClass(tags) {
  if (OTHER.some((tag) => tags.has(tag)))
    return null;
  if (tags.has('Conjunction'))
    return 'conjunctions';
  if (tags.has('Adverb'))
    return 'adverbs';
  if (tags.has('Adjective'))
    return 'adjectives';
  if (tags.has('Verb'))
    return 'verbs';
  if (tags.has('Noun'))
    return 'nouns';
  return null;
}

function tagParagraph(text) {
  const words = [];
  if (typeof text !== 'string' || !/[A-Za-z\u00C0-\u024F]/.test(text))
    return words;
  for (const sentence of nlp(text).json({offset: true, terms: {offset: true}})) {
    for (const term of sentence.terms) {
      const cls = wordClass(new Set(term.tags));
      // The offset spans the word itself, without the punctuation around it.
      if (cls && term.offset && term.offset.length > 0)
        words.push([term.offset.start, term.offset.length, cls]);
    }
  }
  return words;
}

function tag(request) {
  const paragraphs = Array.isArray(request.paragraphs) ? request.paragraphs : [];
  let units = 0;
  for (const paragraph of paragraphs)
    units += typeof paragraph === 'string' ? paragraph.length : 0;
  if (units > MAX_REQUEST_UNITS)
    throw new Error('The text is too long to tag.');
  return {words: paragraphs.map(tagParagraph)};
}

// Loaded: the requests sent meanwhile are answered from here on.
process.stdout.write(JSON.stringify({ready: true}) + '\n');
const input = readline.createInterface({input: process.stdin, crlfDelay: Infinity});
input.on('line', (line) => {
  let request;
  try {
    request = JSON.parse(line);
  } catch (error) {
    return; // not a request: nothing to answer
  }
  let answer;
  try {
    answer = {id: request.id, ...tag(request)};
  } catch (error) {
    answer = {id: request.id, error: String(error && error.message ? error.message : error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
});
input.on('close', () => process.exit(0));
