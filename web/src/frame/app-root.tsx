import { AppLayout } from './layout/app-layout';
import { StartupUpdateCheckSlot } from './slots/startup-update-check';

export function AppRoot() {
  return (
    <>
      <AppLayout />
      <StartupUpdateCheckSlot />
    </>
  );
}
