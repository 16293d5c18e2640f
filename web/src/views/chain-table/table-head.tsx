// The column titles of the chain table, on one line or, over two-line rows, on two. The head
// stays at the top of the pane while the rows scroll under it.
import type { ReactNode } from 'react';
import { useTranslate } from '../../model/use-translate';
import type { ChainTableColumnTitles } from './column-titles';
import { stackedGrids, type ChainTableLayout } from './table-layout';

// Titles never wrap: one wider than its column is cut short and shows whole under the pointer.
// Over two-line rows the number columns are narrow, and a wrapped title would make the head a
// third line high, taking that from the rows in view.
const titleLook = 'px-0 py-1.5 pr-1 text-left text-[11px] font-medium text-muted-foreground';
const headerLook = `${titleLook} whitespace-nowrap`;
const headerCell = `${headerLook} overflow-hidden text-ellipsis`;
const stackedHeaderLook = `${headerLook} leading-tight`;
// Opaque, with its bottom line drawn inside it: the rows pass under it and collapsed table
// borders would scroll away with them.
const headLook = 'sticky top-0 z-20 bg-background';
const lineLook = 'bg-muted/50 shadow-[inset_0_-1px_0_var(--border)]';

function Title({ text }: { text: string }) {
  return (
    <span className="block min-w-0 overflow-hidden text-ellipsis" title={text}>
      {text}
    </span>
  );
}

/** Centred over the 28 px toggles; a wider title (English "Direction") reaches left into free space. */
function DirectionTitle({ text }: { text: string }) {
  return (
    <div className="flex justify-end">
      <span className="min-w-full shrink-0 text-center">{text}</span>
    </div>
  );
}

function HiddenTitle({ text, rowSpan }: { text: string; rowSpan?: number }) {
  return (
    <th rowSpan={rowSpan} className={headerCell}>
      <span className="sr-only">{text}</span>
    </th>
  );
}

export function ChainTableHead({ layout, titles }: { layout: ChainTableLayout['kind']; titles: ChainTableColumnTitles }) {
  const t = useTranslate();
  const drag = <HiddenTitle text={t('chain.tableDrag')} rowSpan={layout === 'stacked' ? 2 : undefined} />;
  const remove = <HiddenTitle text={t('chain.tableDelete')} rowSpan={layout === 'stacked' ? 2 : undefined} />;
  if (layout === 'stacked') {
    const grid = (className: string, cells: ReactNode) => (
      <th className={stackedHeaderLook}>
        <div className={className}>{cells}</div>
      </th>
    );
    return (
      <thead className={headLook}>
        <tr className={lineLook}>
          {drag}
          {grid(
            stackedGrids.identity,
            <>
              <Title text={titles.no} />
              <Title text={titles.type} />
              <Title text={titles.part} />
              <Title text={titles.description} />
            </>,
          )}
          {remove}
        </tr>
        <tr className={lineLook}>
          {grid(
            stackedGrids.values,
            <>
              <DirectionTitle text={titles.direction} />
              <Title text={titles.nominal} />
              <Title text={titles.toleranceDetail} />
              <Title text={titles.cp} />
            </>,
          )}
        </tr>
      </thead>
    );
  }
  const cell = (text: string, colSpan?: number) => (
    <th colSpan={colSpan} className={headerCell} title={text}>
      {text}
    </th>
  );
  return (
    <thead className={headLook}>
      <tr className={lineLook}>
        {drag}
        {cell(titles.no)}
        {cell(titles.type)}
        {/* Over a pair's swap buttons and the part codes. */}
        {cell(titles.part, 2)}
        {cell(titles.description)}
        <th className={headerLook}>
          <DirectionTitle text={titles.direction} />
        </th>
        {cell(titles.nominal)}
        {cell(titles.toleranceDetail)}
        {cell(titles.cp)}
        {remove}
      </tr>
    </thead>
  );
}
