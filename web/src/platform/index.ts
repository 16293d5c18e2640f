export { httpGetJson, isDesktopShell, openExternalUrl, runIgnoringErrors } from './helpers';
export {
  appAuthors,
  appReleaseDate,
  appVersion,
  productConfig,
  reportFooterTitle,
} from './product-config';
