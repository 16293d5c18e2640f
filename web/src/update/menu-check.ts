// Help ▸ Check for Updates: always asks, and tells the user about "up to date" and failures itself.
import { translateNow } from '../model/use-translate';
import { checkForUpdates, type UpdateCheckOptions } from './check-for-updates';
import type { UpdateAvailable } from './update-result';

/** The result for the menubar's update dialog when a newer release exists, else nothing after an alert. */
export async function checkForUpdatesFromMenu(
  alertUser: (message: string) => void = (message) => window.alert(message),
  endpoints?: UpdateCheckOptions['endpoints'],
): Promise<UpdateAvailable | undefined> {
  const result = await checkForUpdates({ force: true, endpoints });
  if (result.status === 'update-available') return result;
  if (result.status === 'up-to-date') alertUser(translateNow('update.upToDate', { version: result.remoteVersion }));
  else alertUser(result.message || translateNow('update.checkFailed'));
  return undefined;
}
