// The transfer area's screens, fetched together the first time one is shown.
export { TransfersRoute } from './TransfersRoute.tsx'
