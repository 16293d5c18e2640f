// A drawing of known size for the rasterisation test.
export const diagramFixture = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 168" width="320" height="168">
<rect x="0" y="0" width="320" height="168" fill="#f8fafc"/>
<line x1="20" y1="40" x2="300" y2="40" stroke="#2563eb" stroke-width="1.5"/>
<line x1="20" y1="80" x2="180" y2="80" stroke="#dc2626" stroke-width="1.5"/>
<text x="24" y="34" font-size="10" font-family="sans-serif">A 8.000 ±0.200 外壳</text>
<text x="24" y="74" font-size="10" font-family="sans-serif">B 8.300 ±0.050 盖板</text>
<text x="24" y="150" font-size="9" font-family="sans-serif">WC ±0.300 · RSS ±0.134</text>
</svg>`;
