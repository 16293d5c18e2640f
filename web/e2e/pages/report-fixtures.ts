// Drawings for the report pages while the chain diagram and the chart come from fixtures.
export const diagramFixture = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 168" width="320" height="168">
<rect x="0" y="0" width="320" height="168" fill="#f8fafc"/>
<line x1="20" y1="40" x2="300" y2="40" stroke="#2563eb" stroke-width="1.5"/>
<line x1="20" y1="80" x2="180" y2="80" stroke="#dc2626" stroke-width="1.5"/>
<text x="24" y="34" font-size="10" font-family="sans-serif">A 8.000 ±0.200 外壳</text>
<text x="24" y="74" font-size="10" font-family="sans-serif">B 8.300 ±0.050 盖板</text>
<text x="24" y="150" font-size="9" font-family="sans-serif">WC ±0.300 · RSS ±0.134</text>
</svg>`;

export const chartFixture = `<svg viewBox="0 0 640 300">
<rect x="0" y="0" width="640" height="300" fill="#ffffff"/>
<path d="M40 260 C 200 260, 260 40, 320 40 S 440 260, 600 260" fill="none" stroke="#2563eb" stroke-width="2"/>
<line x1="120" y1="20" x2="120" y2="270" stroke="#dc2626" stroke-dasharray="4 3"/>
<line x1="520" y1="20" x2="520" y2="270" stroke="#dc2626" stroke-dasharray="4 3"/>
<text x="124" y="30" font-size="12" font-family="sans-serif">LSL -1</text>
<text x="470" y="30" font-size="12" font-family="sans-serif">USL 1</text>
<text x="260" y="290" font-size="12" font-family="sans-serif">目标 Cpk 1.50</text>
</svg>`;
