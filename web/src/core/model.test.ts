import { describe, expect, it } from 'vitest';
import { core, type Project, type ToleranceChain } from './index';

const NOW = '2026-12-14T13:13:24.123Z';
const LATER = '2027-01-02T08:00:00.000Z';
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

function richProject(): Project {
  const project = core.createProject('  泵盖 "v2"\t', true, 'zh-CN', NOW);
  const chain = project.chains[0]!;
  return {
    ...project,
    chains: [
      {
        ...chain,
        header: { ...chain.header, notes: 'Line one\nLine two\u0001 — ✓', calculatedInterface: 'Gap' },
        specification: { ...chain.specification, upperLimit: 'NA', gasketTolerance: 1e-7 },
        chainRows: chain.chainRows.map((row, i) => ({ ...row, nominalDim: i === 0 ? 123456789012345680000 : row.nominalDim })),
      },
      core.createChain('2', false, 'en-US', NOW),
    ],
  };
}

describe('project records through the module', () => {
  it('creates projects, chains and ids with the defaults', () => {
    const project = core.createProject('  Pump cover  ', true, 'en-US', NOW);
    expect(project.projectName).toBe('Pump cover');
    expect(project.createdAt).toBe(NOW);
    expect(project.updatedAt).toBe(NOW);
    expect(project.chains[0]!.header.date).toBe('2026-12-14');
    expect(project.chains[0]!.chainRows.map((r) => r.description)).toEqual([
      'Part A to base B edge', 'Base B edge to hole', 'Hole (plate B mounting hole)',
    ]);
    expect(core.createUntitledProject(false, 'zh-CN').projectName).toBe('未命名项目');
    expect(core.createProject('').chains[0]!.chainRows).toHaveLength(3);
    expect(core.createChain().chainRows).toEqual([]);
    expect(core.newId()).toMatch(UUID_V4);
    expect(new Set(Array.from({ length: 100 }, () => core.newId())).size).toBe(100);
    expect(core.defaultSpecification).toEqual(core.createChain('1').specification);
    expect(Object.isFrozen(core.defaultSpecification)).toBe(true);
    expect(core.projectFileExtension).toBe('.quorvel.json');
  });

  it('reads the clock only when no time is given', () => {
    const before = new Date().toISOString();
    const stamp = core.createProject('P').createdAt;
    expect(stamp >= before && stamp <= new Date().toISOString()).toBe(true);
    expect(core.defaultChainHeader('4', NOW)).toMatchObject({ interfaceId: '4', date: '2026-12-14' });
  });

  it('labels chains and commits working copies', () => {
    const project = richProject();
    const [first, second] = project.chains as [ToleranceChain, ToleranceChain];
    expect(core.formatChainLabel(first)).toBe('ID 1 - Gap');
    expect(core.formatChainLabel(first, 'zh-CN')).toBe('编号 1 — Gap');
    const copy = core.chainWorkingCopy(second);
    const committed = core.commitWorkingCopy(project, second.id, { ...copy, header: { ...copy.header, axis: 'X' } }, LATER);
    expect(committed.updatedAt).toBe(LATER);
    expect(committed.chains[1]!.header.axis).toBe('X');
    expect(committed.chains[0]).toEqual(first);
    expect(project.chains[1]!.header.axis).toBe('Z');
  });
});

describe('project file text through the module', () => {
  it('writes what JSON.stringify writes for the project as it reads back', () => {
    const text = core.serializeProject(richProject(), LATER);
    const read = core.parseProjectFile(text, NOW);
    expect(text).toBe(JSON.stringify({ ...read, version: 6, updatedAt: LATER }, null, 2));
    // One order of members whatever made the record: a new chain's target before its objective.
    expect(Object.keys(read.chains[1]!.specification).slice(-2)).toEqual(['targetCpk', 'objectiveType']);
  });

  it("reads a file's bytes as the text they decode to", () => {
    const text = core.serializeProject(richProject(), LATER);
    expect(core.parseProjectFile(new TextEncoder().encode(text), NOW)).toEqual(core.parseProjectFile(text, NOW));
    const encode = (part: string) => [...new TextEncoder().encode(part)];
    // A byte-order mark and a byte that is no UTF-8, as TextDecoder reads them.
    const odd = Uint8Array.from([0xef, 0xbb, 0xbf, ...encode('{"projectName": "a'), 0xff, ...encode('", "chains": []}')]);
    expect(core.parseProjectFile(odd, NOW).projectName).toBe(JSON.parse(new TextDecoder().decode(odd)).projectName);
    expect(() => core.parseProjectFile(new Uint16Array(2) as unknown as Uint8Array)).toThrow(TypeError);
  });

  it('reads back what it wrote, and writes that again byte for byte', () => {
    const original = richProject();
    const first = core.serializeProject(original, LATER);
    const read = core.parseProjectFile(first, NOW);
    expect(core.serializeProject(read, LATER)).toBe(first);
    expect(read.chains.map((chain) => chain.chainRows)).toEqual(original.chains.map((chain) => chain.chainRows));
    expect(read.chains.map((chain) => chain.header)).toEqual(original.chains.map((chain) => chain.header));
    expect(read.chains[0]!.specification.upperLimit).toBe('NA');
  });

  it.each([
    ['not json', "the project file is not JSON: unexpected character 'o' at line 1, column 2", { fault: 'notJson', line: 1, column: 2 }],
    ['[]', '无效的项目文件格式', { fault: 'notProject' }],
    ['{"chains": {}}', '无效的项目文件格式', { fault: 'notProject' }],
    ['{"chains": [7]}', 'chain 1 of the project file is not an object', { fault: 'chainNotObject', chain: 1, row: 0 }],
    [
      '{"chains": [{}, {"chainRows": [{}, 1]}]}',
      'row 2 of chain 2 of the project file is not an object',
      { fault: 'rowNotObject', chain: 2, row: 2 },
    ],
    [`${'['.repeat(300)}${']'.repeat(300)}`, 'the project file is nested more than 256 levels deep', { fault: 'tooDeep', maximum: 256 }],
  ])('refuses %j saying why and where, and stays usable', (text, message, fault) => {
    let thrown: unknown;
    try {
      core.parseProjectFile(text);
    } catch (error) {
      thrown = error;
    }
    expect(thrown).toBeInstanceOf(TypeError);
    expect((thrown as Error).message).toBe(message);
    expect(thrown).toMatchObject({ projectFileFault: fault });
    expect(core.parseProjectFile('{"chains": []}', NOW).projectName).toBe('未命名项目');
  });

  it('throws a TypeError for records that are no objects and stays usable', () => {
    const calls: Array<() => unknown> = [
      () => core.serializeProject(null as unknown as Project),
      () => core.serializeProject([] as unknown as Project),
      () => core.formatChainLabel(5 as unknown as ToleranceChain),
      () => core.chainWorkingCopy('chain' as unknown as ToleranceChain),
      () => core.normalizeChainRow(3),
      () => core.normalizeChain(null),
      () => core.parseProjectFile(42 as unknown as string),
    ];
    for (let round = 0; round < 500; round += 1) {
      for (const call of calls) expect(call).toThrow(TypeError);
    }
    expect(core.normalizeChainRow({ id: 'r', itemType: 'shaft-hole' }).shaftHoleAlign).toBe('right');
    expect(core.normalizeChainHeader(null, NOW).date).toBe('2026-12-14');
    expect(core.toLimitValue(' 0x10 ')).toBe(16);
  });

  it('names files and dialogs', () => {
    expect(core.defaultProjectFileName({ ...richProject(), projectName: '' }, 'en-US')).toBe('Untitled Project.quorvel.json');
    expect(core.projectFileDialogOptions('zh-CN', 'save-as')).toEqual({
      title: '另存为',
      filters: [{ name: 'Quorvel 项目', extensions: ['quorvel.json', 'json'] }],
    });
  });
});
