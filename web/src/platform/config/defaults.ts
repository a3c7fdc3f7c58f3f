// The business service a build calls when its environment names none; read by
// the page's settings and by the build's content security policy.
export const DefaultServiceAddress = 'https://api.quillmar.dornvale-cloud.com'
