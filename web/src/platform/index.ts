export { httpGetJson, isDesktopShell, openExternalUrl, runIgnoringErrors } from './platform';
export {
  appAuthors,
  appReleaseDate,
  appVersion,
  productConfig,
  reportFooterTitle,
} from './product-config';
