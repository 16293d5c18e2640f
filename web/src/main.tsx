// The page's entry. Importing the store loads the core module and restores the stored state
// before anything is mounted.
import './ui/theme.css';
import { mountApplication } from './frame/mount';

const container = document.getElementById('root');
if (container) mountApplication(container);
