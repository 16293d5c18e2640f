// Imported first by the page's entry: the core module downloads and compiles (in the built page
// it began compiling from the page document) while the page's other modules are evaluated.
import { loadCore } from './load';

void loadCore();
