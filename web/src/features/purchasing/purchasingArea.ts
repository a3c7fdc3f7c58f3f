// The stock posting area's screens, fetched together the first time one is shown.
export { PostingRoute } from './PostingRoute.tsx'
