import { AppLayout } from './layout/app-layout';
import { StartupUpdateCheck } from '../update/startup-update-check';

export function AppRoot() {
  return (
    <>
      <AppLayout />
      <StartupUpdateCheck />
    </>
  );
}
