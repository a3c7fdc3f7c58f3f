// The password rules of a new account and of a changed password.
export interface PasswordProblems {
  password?: string
  confirmation?: string
}

export function passwordProblems(password: string, confirmation: string): PasswordProblems {
  const problems: PasswordProblems = {}
  if (password === '') problems.password = 'Required'
  else if (password.length < 6) problems.password = 'Minimum 6 characters'
  if (confirmation !== password) problems.confirmation = 'Passwords do not match'
  return problems
}
