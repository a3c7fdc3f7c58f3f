// The fixed assets area's parts, fetched together.
export { AssetsScreen } from './AssetsScreen.tsx'
