// Imported first by the page's entry: the core module downloads and compiles while the page's
// other modules are evaluated.
import { loadCore } from './load';

void loadCore();
