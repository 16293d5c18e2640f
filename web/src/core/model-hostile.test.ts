// Hostile texts through the module: the core reads exactly what JSON.parse reads, lone
// surrogates never break a project, and oversized project texts are refused before they cross.
import { describe, expect, it } from 'vitest';
import { core, type Project } from './index';

const NOW = '2026-12-14T13:13:24.123Z';
const LONE = 'a\ud800b\udc00';
const WELL_FORMED = 'a\ufffdb\ufffd';

// What String.prototype.toWellFormed gives (not yet in the page's TypeScript library).
function wellFormed(text: string): string {
  return text.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '\ufffd');
}

function acceptedByJsonParse(text: string): boolean {
  try {
    JSON.parse(text);
    return true;
  } catch {
    return false;
  }
}

describe('the core reads what JSON.parse reads', () => {
  // Each fragment stands as the project's name; the file opens exactly when JSON.parse reads it,
  // and the name is what JSON.parse read (a well-formed text) brought to a text as every text
  // field is: a number or a flag as String() writes it, anything else the untitled name. A
  // number beyond the doubles, which JSON.parse reads as Infinity, keeps the text it was written
  // as, so that a number field holding one can show it.
  it.each([
    '"plain"', '1e309', '-1e309', '-0', '1E2', '0.1', '12345678901234567890', '"\\ud800"',
    '"\\ud83d\\ude00"', '"\\u0000"', '[1,]', '01', '1.', '.5', '+1', 'NaN', 'Infinity', "'x'",
    '"tab\there"', '"\\x41"', '"\\u12"', 'tru', 'null', '{"a":1,"a":2}', '[[[[]]]]',
    '\u00a0"x"', '\f1', '1 2', '"\u2028"',
  ])('%j', (fragment) => {
    const text = `{"chains": [], "projectName": ${fragment}}`;
    const expected = acceptedByJsonParse(text);
    let read: Project | undefined;
    try {
      read = core.parseProjectFile(text, NOW);
    } catch {
      read = undefined;
    }
    expect(read !== undefined).toBe(expected);
    if (read) {
      const name = (JSON.parse(text) as { projectName: unknown }).projectName;
      const isScalar = typeof name === 'number' || typeof name === 'boolean';
      const written = typeof name === 'number' && !Number.isFinite(name) ? fragment : String(name);
      expect(read.projectName).toBe(typeof name === 'string' ? wellFormed(name) : isScalar ? written : '未命名项目');
    }
  });

  it.each([
    ['{"chains": []}\u0000garbage', false],
    ['{"chains": []}\u0000', false],
    [' \t\r\n{"chains": []}\n', true],
    ['\ufeff{"chains": []}', true], // a byte-order mark stays accepted
  ])('the whole text %j', (text, opens) => {
    if (opens) expect(core.parseProjectFile(text, NOW).chains).toEqual([]);
    else expect(() => core.parseProjectFile(text, NOW)).toThrow(/not JSON: unexpected character U\+0000/);
  });
});

describe('lone surrogates', () => {
  it('become U+FFFD in every text that crosses into the core', () => {
    const chain = core.createChain('1', true, 'en-US', NOW);
    const hostile = {
      ...chain,
      header: { ...chain.header, notes: LONE, interfaceId: LONE, calculatedInterface: LONE },
      chainRows: chain.chainRows.map((row) => ({ ...row, description: LONE })),
    };
    const normalized = core.normalizeChain(hostile, NOW);
    expect(normalized.header.notes).toBe(WELL_FORMED);
    expect(normalized.chainRows.map((row) => row.description)).toEqual(chain.chainRows.map(() => WELL_FORMED));
    expect(core.formatChainLabel(hostile, 'en-US')).toBe(`ID ${WELL_FORMED} - ${WELL_FORMED}`);
    const project: Project = { ...core.createProject(LONE, true, 'en-US', NOW), chains: [hostile] };
    const committed = core.commitWorkingCopy(project, hostile.id, core.chainWorkingCopy(hostile), NOW);
    const text = core.serializeProject(committed, NOW);
    expect(wellFormed(text)).toBe(text);
    expect(core.parseProjectFile(text, NOW).chains[0]!.header.notes).toBe(WELL_FORMED);
    // A file text holding one raw opens as well.
    expect(core.parseProjectFile(`{"projectName": "${LONE}", "chains": []}`, NOW).projectName).toBe(WELL_FORMED);
  });
});

describe('project texts over the size cap', () => {
  it('are refused before they cross, with a plain message', () => {
    const huge = ' '.repeat(core.projectFileLimits.maxBytes + 1);
    expect(() => core.parseProjectFile(huge, NOW)).toThrow('the project file is larger than 128 MiB');
    expect(core.parseProjectFile('{"chains": []}', NOW).chains).toEqual([]);
  });
});
