import { describe, expect, it } from 'vitest';
import { core, type LocaleId } from '../core';
import { captionOverlay, captionStart, withCaption, withoutCaption } from './diagram-caption';

const specification = { ...core.createChain('1', false, 'en-US').specification, lowerLimit: 0.1, upperLimit: 0.9 };

describe('the caption redrawn alone', () => {
  // Tolerances before and after an edit, including missing and infinite ones.
  const cases: [LocaleId, number | undefined, number | undefined][] = [
    ['en-US', 0.123456, 0.05],
    ['zh-CN', 1.5, undefined],
    ['en-US', undefined, Infinity],
  ];
  it.each(cases)('spliced into the earlier drawing equals the core drawing it whole (%s)', (locale, worstCaseTolerance, rssTolerance) => {
    const chainRows = core.seedChainRows(locale);
    const props = { chainRows, specification, locale, width: 900, height: 300 };
    const analysis = core.analyzeChain({ header: core.defaultChainHeader(), specification, chainRows });
    const layout = core.layoutChainDiagram(core.buildChainDiagramModel(chainRows, specification, analysis.nominalGap));
    const earlier = core.renderChainDiagramSvg({ ...props, analysis })!;
    const edited = { nominalGap: analysis.nominalGap, worstCaseTolerance, rssTolerance };
    const caption = core.renderChainDiagramCaption(layout, edited, locale);
    const whole = core.renderChainDiagramSvg({ ...props, analysis: edited })!;
    expect(withCaption(earlier, captionStart(earlier)!, caption)).toBe(whole);

    // Apart, the drawing without it and the caption in a drawing of the same geometry.
    const parse = (markup: string) => new DOMParser().parseFromString(markup, 'image/svg+xml').documentElement;
    const [drawing, overlay] = [parse(withoutCaption(earlier, captionStart(earlier)!)), parse(captionOverlay(earlier, caption))];
    const attributes = (element: Element) => Object.fromEntries([...element.attributes].map((a) => [a.name, a.value]));
    const { role, 'aria-label': name, ...geometry } = attributes(drawing);
    expect([role, name]).toEqual(['img', core.translate(locale, 'chain.diagramAriaLabel')]);
    expect(attributes(overlay)).toEqual({ ...geometry, 'aria-hidden': 'true' });
    expect(overlay.childNodes).toHaveLength(1);
    drawing.append(overlay.firstChild!);
    expect(new XMLSerializer().serializeToString(drawing)).toBe(new XMLSerializer().serializeToString(parse(whole)));
  });

  it('finds no caption where the markup does not end with a text element', () => {
    expect(captionStart('<svg><text>a</text><g><line/></g></svg>')).toBeUndefined();
    expect(captionStart('<svg><g><text>a</text></g></svg>')).toBeUndefined();
    expect(captionStart('<svg><text>a<tspan>b</tspan></text></svg>')).toBeUndefined();
    expect(captionStart('<svg><line/></svg>')).toBeUndefined();
    expect(captionStart('<svg><line/><text>a</text></svg>')).toBe(12);
  });
});
