// The shell's own pages, one chunk fetched the first time one is shown.
export { HomePage } from './HomePage.tsx'
export { MenuPlaceholder } from './MenuPlaceholder.tsx'
export { NotFoundPage } from './NotFoundPage.tsx'
export { NotificationsPage } from './NotificationsPage.tsx'
