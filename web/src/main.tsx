// The page's entry. The core module starts loading first; importing the store awaits it and
// restores the stored state before anything is mounted.
import './core/start-loading';
import './ui/theme.css';
import { mountApplication } from './frame/mount';

const container = document.getElementById('root');
if (container) mountApplication(container);
