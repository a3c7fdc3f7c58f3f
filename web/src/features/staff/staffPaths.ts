// The staff page's addresses.
const Base = '/administrative/staff/manage'

export const staffPaths = {
  list: Base,
  create: `${Base}/create`,
  edit: (staffId: number) => `${Base}/edit/${String(staffId)}`,
  details: (staffId: number) => `${Base}/details/${String(staffId)}`,
  designations: `${Base}/designations`,
  userGroups: `${Base}/user-groups`,
  userGroup: (groupId: number) => `${Base}/user-groups/${String(groupId)}`,
} as const
