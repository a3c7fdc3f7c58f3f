import { keyFamily } from '../query/keyFamily.ts'

// What this device keeps of its own: its point of sale, its place of posting.
export const thisDeviceKeys = keyFamily('device')
