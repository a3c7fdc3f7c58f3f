import { keyFamily } from '../../platform/query/keyFamily.ts'

// The overview is the family's one list; each activity type is a record.
export const dashboardKeys = keyFamily('dashboard')
