import { useEffect, useState } from 'react';
import { checkForUpdates } from './check-for-updates';
import type { UpdateAvailable } from './update-result';
import { UpdateDialog } from './update-dialog';

/** Checks once after mounting (the cache may answer) and offers a newer release; says nothing otherwise. */
export function StartupUpdateCheck() {
  const [result, setResult] = useState<UpdateAvailable>();

  useEffect(() => {
    let mounted = true;
    void checkForUpdates().then((checked) => {
      if (mounted && checked.status === 'update-available') setResult(checked);
    });
    return () => {
      mounted = false;
    };
  }, []);

  // Closing the dialog discards the result.
  return <UpdateDialog open={result !== undefined} result={result} onOpenChange={(open) => open || setResult(undefined)} />;
}
