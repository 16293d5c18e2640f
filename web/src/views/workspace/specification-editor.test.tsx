import { beforeEach, describe, expect, it } from 'vitest';
import { act } from 'react';
import { useAppStore } from '../../model/store';
import { render } from '../../test/render';
import { leave, typeText } from '../../test/typing';
import { TooltipProvider } from '../../ui';
import { SpecificationEditor } from './specification-editor';
import { TargetCpkField } from './workspace-view';

const initial = useAppStore.getState();
beforeEach(() => act(() => useAppStore.setState(initial, true)));

function Editor() {
  const spec = useAppStore((s) => s.specification);
  const setSpecification = useAppStore((s) => s.setSpecification);
  return (
    <TooltipProvider>
      <SpecificationEditor spec={spec} setSpecification={setSpecification} />
      <TargetCpkField />
    </TooltipProvider>
  );
}

function mount() {
  const { container } = render(<Editor />);
  const field = (label: string) => {
    const id = [...container.querySelectorAll('label')].find((l) => l.textContent === label)!.htmlFor;
    return container.querySelector<HTMLInputElement>(`[id="${id}"]`)!;
  };
  const checkbox = () => container.querySelector<HTMLInputElement>('input[type="checkbox"]')!;
  return { container, field, checkbox };
}

const spec = () => useAppStore.getState().specification;

describe('the specification editor', () => {
  it('stores "NA" for an empty or unreadable limit and keeps unreadable text, marked, after leaving', () => {
    const { field } = mount();
    const lower = field('Lower Spec Limit');
    typeText(lower, '');
    expect(spec().lowerLimit).toBe('NA');
    expect(lower.placeholder).toBe('NA');
    typeText(lower, 'abc');
    expect(spec().lowerLimit).toBe('NA');
    expect(lower.value).toBe('abc');
    leave(lower);
    expect(lower.value).toBe('abc');
    expect(lower.getAttribute('aria-invalid')).toBe('true');
    typeText(field('Upper Spec Limit'), '-0.5');
    expect(spec().upperLimit).toBe(-0.5);
  });

  it('stores the target Cpk as typed; the analysis falls back to 1.5', () => {
    const { field } = mount();
    const target = field('Target Cpk');
    typeText(target, '0');
    expect(spec().targetCpk).toBe(0);
    expect(useAppStore.getState().analysis.targetCpk).toBe(1.5);
    typeText(target, '-');
    expect(target.value).toBe('');
    expect(spec().targetCpk).toBeNull();
    expect(target.placeholder).toBe('1.5');
    typeText(target, '1.33');
    expect(useAppStore.getState().analysis.targetCpk).toBe(1.33);
  });

  it('derives both limits from the gasket data on every change, and leaves them on unticking', () => {
    const { field, checkbox } = mount();
    act(() => checkbox().click());
    expect(spec()).toMatchObject({ objectiveType: 'gasket-compression', lowerLimit: 'NA', upperLimit: 'NA' });
    const steps: [string, string, [number | 'NA', number | 'NA']][] = [
      ['Gasket Nominal Thickness', '10', ['NA', 'NA']],
      ['Gasket Tolerance (±)', '0.5', ['NA', 'NA']],
      ['Min Compression %', '20', ['NA', 8.4]],
      ['Max Compression %', '40', [5.7, 8.4]],
    ];
    for (const [label, text, [lower, upper]] of steps) {
      typeText(field(label), text);
      expect([spec().lowerLimit, spec().upperLimit]).toEqual([lower, upper]);
    }
    expect(field('Gasket Tolerance (±)').value).toBe('0.5');
    typeText(field('Gasket Nominal Thickness'), '');
    expect([spec().lowerLimit, spec().upperLimit]).toEqual(['NA', 'NA']);
    typeText(field('Gasket Nominal Thickness'), '10');
    act(() => checkbox().click());
    expect(spec()).toMatchObject({ objectiveType: 'limits', lowerLimit: 5.7, upperLimit: 8.4 });
    expect([field('Lower Spec Limit').value, field('Upper Spec Limit').value]).toEqual(['5.7', '8.4']);
  });
});
